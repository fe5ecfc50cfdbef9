/*
 * Gathers the flight scene's parts for a mission's script and wraps the calls that scripts share:
 * texts, the end pad and the result. Almost everything comes from the ManageMission on "Missions",
 * and the blinker from "EndMission". Results pass through win() and lose(), which act just while
 * the mission is under way.
 */
#include "game/missions/framework/mission_partners.h"

#include "game/core/flow/manage_mission.h"
#include "game/core/pads/clignote.h"
#include "game/core/state/phase.h"
#include "game/helicopter/camera/camera_move.h"
#include "game/interface/localisation/zq_localization.h"
#include "game/interface/texts/write.h"

namespace game {

MissionPartners MissionPartners::find() {
    // Dereferenced at once, so the scene must have this object before a script calls find().
    const Ref<ManageMission> manager = findOn<ManageMission>("Missions");
    return {.myWrite = manager->myWrite,
            .manageMission = manager,
            .myCameraMove = manager->myCam,
            .playerCamera = manager->myCam->object(),
            .myGui = manager->myGui,
            .player = manager->myPlayer,
            .myHeli = manager->myHeli,
            .playerMove = manager->playerMove,
            .myWarn = findOn<Clignote>("EndMission")};
}

void MissionPartners::showObjective(std::string_view key) const {
    myWrite->ecrireTopLeft(localised(key), Write::inWhite, true);
}

void MissionPartners::showTally(std::string_view key, long done, long total) const {
    const std::string tally = std::to_string(done) + " / " + std::to_string(total);
    // The digits are localised after joining, so both numbers are written in the same way.
    myWrite->ecrireTopLeft(localised(key) + " : " + localisedDigits(tally), Write::inWhite, true);
}

void MissionPartners::showHelp(std::string_view topic, int line, float time, float delay) const {
    myWrite->InstructionMsg(helpLine(topic, line), time, delay);
}

void MissionPartners::sendToEndPad(int color) const {
    myWrite->ecrireTopLeft(localised("msg_land_pad"), color, true);
    // Moves the arrow from whatever it pointed at before, such as a mission's own beacon.
    myWrite->changeBeacon(myWarn->object());
    myWarn->setWarning(true);
}

// A result that comes too late must not change the rating, or the reason, of the one that stands.
void MissionPartners::win(int rating) const {
    if (!isMissionUnderWay()) return;
    // The rating has to be in place before WinMission() runs, as the reason in lose() has before
    // LostMission().
    Config::winNbStar = rating;
    manageMission->WinMission();
}

void MissionPartners::lose(std::string reason) const {
    if (!isMissionUnderWay()) return;
    myWrite->hasFailedExplication = true;
    myWrite->failedExplication = std::move(reason);
    manageMission->LostMission();
}

std::string helpLine(std::string_view topic, int line) {
    return localised("level_help_message_" + std::string(topic), line);
}

void requestPlaceAfterWin(Ref<Object> place) {
    // Leaves an earlier request as it stands.
    if (!place) return;
    Config::ForcePositionCopter = place->position();
    Config::ForceRotationCopter = place->rotation();
}

}  // namespace game
