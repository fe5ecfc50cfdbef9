/*
 * Turns a landing on the pad into a won mission. onTriggerStay accepts one landing, marks it in
 * isFin and schedules FIN after WaitTime. FIN has the mission's script rate the flight, if its
 * type is rated on landing, and then reports the win to the manager.
 */
#include "game/core/pads/end_mission.h"

#include "game/core/flow/manage_mission.h"
#include "game/core/pads/clignote.h"
#include "game/core/state/is_player.h"
#include "game/core/state/phase.h"
#include "game/helicopter/flight/helicopter_controller.h"

namespace game {
namespace {

constexpr int typesRatedOnLanding[] = {
    Config::typeParking,  Config::typePedestrian,     Config::typeParcours,
    Config::typeTutorial, Config::typeDodge,          Config::typeRescueHeli,
    Config::typeCanadair, Config::typeWreck,          Config::typeDockerBoat,
    Config::typeTempest,  Config::typeDemolitionCount};

void rateMission() {
    if (std::ranges::count(typesRatedOnLanding, currentMissionType()) == 0) return;
    for (const auto& component : findObject("Mission")->components()) {
        if (auto* script = dynamic_cast<RatedOnLanding*>(component.get()))
            return script->MissionOK();
    }
}

}  // namespace

void EndMission::beforeFirstFrame() {
    manageMission = findOn<ManageMission>("Missions");
    myWarn = object().get<Clignote>();
    myHeli = findOn<HelicopterController>("Player");
}

// A player in a car has no flight model, and is always on the ground.
void EndMission::onTriggerStay(Collider& other) {
    // Once a landing has switched the blinker off, this test also keeps the pad from taking
    // another.
    if (!isInGame() || (myWarn && !myWarn->isWarning)) return;
    const bool lands = isPlayer(other) && !isFin && (!myHeli || myHeli->IsOnGround);
    // Contact that is not accepted as a landing raises the flag, and the accepted landing clears
    // it.
    if (myHeli) myHeli->ForceStopEngine = !lands;
    if (!lands) return;
    isFin = true;
    callLater("FIN", WaitTime, [this] { FIN(); });
    if (myWarn) myWarn->setWarning(false);
}

void EndMission::FIN() {
    // The phase is tested again because the flight may have ended during the wait.
    if (!isInGame()) return;
    // Rating comes first so that the stars and score are set before WinMission runs.
    rateMission();
    manageMission->WinMission();
    isFin = false;
}

}  // namespace game
