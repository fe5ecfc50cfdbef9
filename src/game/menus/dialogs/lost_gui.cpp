/*
 * Opens the loss screen after a delay and closes it at once. Opening fits the buttons to free
 * flight or a mission, plays the sound, writes the result through Write, reports the failure and
 * places the advert.
 */
#include "game/menus/dialogs/lost_gui.h"

#include "engine/scene/scenes.h"
#include "engine/ui/widgets/displays.h"
#include "game/ai/traffic/vanto_fast_traffic.h"
#include "game/core/flow/shared_sounds.h"
#include "game/core/state/phase.h"
#include "game/interface/localisation/zq_localization.h"
#include "game/interface/texts/write.h"
#include "game/menus/dialogs/advert_place.h"
#include "game/menus/dialogs/manage_dialog.h"
#include "game/services/analytics/analytics.h"

namespace game {

void LostGui::onCreate() {
    myWrite = findOn<Write>("Main Camera");
}

void LostGui::showLost(bool yes) {
    if (yes)
        return callLater("ShowLostDialog", ManageDialog::resultDelay, [this] { ShowLostDialog(); });
    object().findAbove<ManageDialog>()->showLost(false);
    XPZi6->setActive(false);
    // An application pause on this screen stops the sound, and nothing else would start it again.
    resumeSoundUnlessMuted();
}

void LostGui::ShowLostDialog() {
    object().findAbove<ManageDialog>()->showLost(true);
    // Free flight has no mission to abort, and its retry button offers a respawn instead.
    myBTAbortMission->setActive(!isInFreeFlight());
    myRetry->text = localised(isInFreeFlight() ? "respawn" : "retry_mission");
    playOwnSound(*this);
    myWrite->ecrireMission(localised("mission_fail"), Write::inRed);
    reportEvent("Mission Failed", "Level " + std::to_string(Config::nbMission));
    showResultAdvert(*XPZi6);
}

void LostGui::onClick_Home() {
    // Both flags are static and outlive the scene, so they are reset before the menu loads.
    VantoFastTraffic::desibleSpawn = false;
    VantoFastTraffic::inMission = false;
    scenes().load("menu");
}

}  // namespace game
