/*
 * Runs a cycle in which the carrier's move arms a wave and a later frame spends it: spawnAi goes
 * before moveChecker, so the boxes have time to report the waypoints around their new place.
 * InstantiateAiCar hands the car its start; TrafficCar and InstDestroyTraffic then set it on the
 * road, and the latter takes it away.
 */
#include "game/ai/traffic/vanto_fast_traffic.h"

#include <utility>

#include "engine/scene/chance.h"
#include "engine/scene/clock.h"
#include "game/ai/traffic/change_by_speed.h"
#include "game/ai/traffic/checker_box.h"
#include "game/ai/traffic/inst_destroy_traffic.h"
#include "game/ai/traffic/traffic_car.h"

namespace game {
namespace {

const Vec3 outOfTheWay(-5555);

int drawIndex(const auto& choices) {
    return rulesRandom().below(static_cast<int>(choices.size()));
}

}  // namespace

void VantoFastTraffic::onCreate() {
    // Both flags are process-wide and would outlast this manager; a SetTrafic must come after it,
    // or its settings are lost.
    desibleSpawn = false;
    inMission = false;
    for (const Object* child : object().findChild("Ways")->children()) {
        wayholders.push_back(child->get<Waypoints_Holder>());
    }
}

void VantoFastTraffic::onFrame() {
    spawnAi();
    moveChecker();
    TestSpawn();
}

Waypoints_Holder& VantoFastTraffic::lane(int index) const {
    require(index >= 0 && index < std::ssize(wayholders), "there is no such lane");
    return *wayholders[index];
}

void VantoFastTraffic::InstantiateAiCar(int idCar, int wayHoldID, int IDWay) {
    if (countCars >= maxCount) return;
    require(idCar >= 0 && idCar < std::ssize(aiCarInst), "there is no such car");
    Waypoints_Holder& startLane = lane(wayHoldID);
    Object& start = startLane.at(IDWay).object();
    const Object& car = instantiate(aiCarInst[idCar]);

    // TrafficCar reads these in beforeFirstFrame, so they are set right after creation.
    TrafficCar& follower = *car.get<TrafficCar>();
    follower.wayHolder = startLane;
    follower.CurrentWayPoint = IDWay;

    InstDestroyTraffic& life = *car.get<InstDestroyTraffic>();
    life.trafficManager = *this;
    life.playerCamera = PlayerCamera;
    life.setByTrafficManager = true;
    life.hideDistance = hideDistance;
    life.SP = start;
    // Lowered again by InstDestroyTraffic::remove, so that maxCount limits the cars alive.
    ++countCars;
}

void VantoFastTraffic::spawnAi() {
    if (desibleSpawn || !canSpawn) return;
    if (waitAfterMoveNow > 0) {
        waitAfterMoveNow -= frameTime();
        return;
    }
    if (useChangeBySpeed) changeBySpeed->checkPosio();
    for (const Ref<checkerBox>& box : posCheckers) {
        // Drawn before the test, so each box uses up one draw even if it has found nothing.
        const int idCar = drawIndex(aiCarInst);
        if (box->SpawnPoint) InstantiateAiCar(idCar, box->nholder - 1, box->nWay - 1);
    }
    canSpawn = false;
}

void VantoFastTraffic::moveChecker() {
    if (desibleSpawn) {
        if (posChecker->position().y != outOfTheWay.y) posChecker->setPosition(outOfTheWay);
    } else if (repiatNow > 0) {
        repiatNow -= frameTime();
    } else {
        repiatNow = RepiatTime;
        dropCarrierUnderCamera();
        canSpawn = true;
        // A move every 3 seconds and a wait of 1 give the wave 1 second after the move; a wait far
        // above RepiatTime would start over before it ran out.
        waitAfterMoveNow = waitAfterMove;
    }
}

// Switching the boxes off and on makes them report all that is inside them afresh.
void VantoFastTraffic::dropCarrierUnderCamera() {
    // The old claims go first, as a box refuses waypoints that are still marked.
    for (const Ref<checkerBox>& box : posCheckers) box->DeleteOldPoints();
    posChecker->setActive(false);
    posChecker->place(flat(PlayerCamera->position()), fromHeading(PlayerCamera->heading()));
    posChecker->setActive(true);
}

void VantoFastTraffic::TestSpawn() {
    if (!std::exchange(testSpawn, false)) return;
    if (randomSpawn) {
        // Stored from 1, and taken back to 0 in the call below.
        wayHN = drawIndex(wayholders) + 1;
        wayN = drawIndex(lane(wayHN - 1).waypoints) + 1;
    }
    InstantiateAiCar(0, wayHN - 1, wayN - 1);
}

}  // namespace game
