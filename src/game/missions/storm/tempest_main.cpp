#include "game/missions/storm/tempest_main.h"

#include <utility>

#include "engine/audio/sound_source.h"
#include "game/core/pads/clignote.h"
#include "game/core/state/phase.h"
#include "game/helicopter/flight/helicopter_controller.h"
#include "game/interface/localisation/zq_localization.h"
#include "game/interface/texts/write.h"
#include "game/missions/framework/rating.h"

namespace game {
namespace {

enum HelpLine { opening, landingZone, bottlesTaken, openingOnHill };

constexpr float introSeconds = 12;
constexpr float loadingSeconds = 3;

}  // namespace

void TempestMain::onCreate() {
    GearMission::onCreate();
    gusts.gather(*this);
}

void TempestMain::beforeFirstFrame() {
    Star2->setActive(false);
    clearScore();
    partners.showObjective(secondMap ? "msg_go_hill" : "msg_go_mountain");
    partners.showHelp("tempest", secondMap ? openingOnHill : opening);
    intro.begin(partners, shotOf(*Colis, introSeconds), myBeacon);
}

void TempestMain::onFrame() {
    if (isFinnished) return;
    if (intro.advance()) {
        Star2->setActive(true);
        gusts.start();
    }
    if (SlowMode && partners.myHeli->IsOnGround) {
        isFinnished = true;
        callLater("missionPREOK", loadingSeconds, [this] { missionPREOK(); });
    }
}

void TempestMain::EnterSlowMode() {
    if (isFinnished || std::exchange(SlowMode, true)) return;
    partners.showObjective("msg_land_oxygen");
    showHint(helpLine("tempest", landingZone));
    partners.myHeli->ForceStopEngine = true;
}

void TempestMain::ExitSlowMode() {
    if (!isFinnished) SlowMode = false;
}

void TempestMain::missionPREOK() {
    // A wreck that came to rest on the roof has loaded nothing.
    if (hasFailed()) return;
    Colis->setActive(false);
    audioOk->play();
    partners.myWrite->ecrireTopLeft(localised("msg_land_pad"), Write::inGreen, true);
    showHint(helpLine("tempest", bottlesTaken), 7);
    myBeacon->setPosition(beaconPos2->position());
    partners.myWarn->setWarning(true);
}

void TempestMain::MissionOK() {
    cancelCalls();
    GearMission::MissionOK();
}

}  // namespace game
