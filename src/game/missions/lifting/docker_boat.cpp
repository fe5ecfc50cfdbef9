/*
 * Runs the ship unloading, or the delivery of a tank, on top of LiftingMission, which counts the
 * loads. Reaching the loads gives a hint and starts writeFire(), which then keeps the objective or
 * the tally up to date. A load in the water ends in missionFAILED(), and MissionOK() turns the
 * scores into stars.
 */
#include "game/missions/lifting/docker_boat.h"

#include "game/core/state/config.h"
#include "game/helicopter/controls/player_move_copter2.h"
#include "game/interface/localisation/zq_localization.h"
#include "game/interface/texts/write.h"
#include "game/missions/framework/rating.h"

namespace game {
namespace {

enum HelpLine { opening, atTheShip, atThePlatform, failure };

constexpr const char* tankLines[] = {"Deliver the broken tank to the base",
                                     "Grab the tank with your magnet.",
                                     "Drop the tank on the platform."};

// tankLines has no entry for failure, so it must not be asked for here with a tank;
// missionFAILED() goes to helpLine() directly.
std::string lineOf(HelpLine line, bool aboutTank) {
    return aboutTank ? tankLines[line] : helpLine("unload_boat", line);
}

}  // namespace

void DockerBoat::onCreate() {
    LiftingMission::onCreate();
    partners.playerMove->myDockerBoat = *this;
}

void DockerBoat::beforeFirstFrame() {
    clearScore();
    Config::currentScore3 = 0;
    partners.myWrite->ecrireTopLeft(delivery ? "Go to the tank" : localised("msg_go_boat"),
                                    Write::inWhite, true);
    partners.myWrite->InstructionMsg(lineOf(opening, delivery), Write::untilEnded, 0.5f);
    // front() needs at least one load below "AllMagnet".
    intro.begin(partners, shotOf(allChildren.front()->object(), introSeconds), nullptr);
}

void DockerBoat::EnterSlowMode(int id) {
    if (isFinnished) return;
    const bool atLoads = id == pickUpZone;
    showHint(lineOf(atLoads ? atTheShip : atThePlatform, delivery));
    (atLoads ? slowModeGrab : slowModeDrop)->setActive(false);
    // Repeated because the tally has to follow currentScore2 as loads are delivered; cancelCalls()
    // ends it.
    if (atLoads) callEvery("writeFire", 0, 1, [this] { writeFire(); });
}

void DockerBoat::writeFire() const {
    if (moveBeacon) beacon->setPosition(pos2->position());
    if (delivery) {
        partners.myWrite->ecrireTopLeft("Deliver the tank to the base", Write::inWhite, true);
        meshBeacon->setActive(true);
    } else {
        partners.showTally("msg_containers_unloaded", roundToInt(Config::currentScore2),
                           std::ssize(allChildren));
    }
}

void DockerBoat::missionFAILED() {
    isFinnished = true;
    partners.lose(helpLine("unload_boat", failure));
}

void DockerBoat::MissionOK() {
    rateByCount();
    // This applies only when currentScore3 is not 0; at 0 the stars are three whatever the count.
    const int ifTipped = Config::currentScore >= Config::currentMISSION->star2 ? 2 : 1;
    Config::winNbStar = Config::currentScore3 == 0 ? 3 : ifTipped;
}

}  // namespace game
