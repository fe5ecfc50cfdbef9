/*
 * Steers by goals: onFrame calls goOn on arrival, and goOn gives the driver the lane's next
 * waypoint or one that a turn leads to. goBrake, called by AIChecker, stops and starts the same
 * driver without touching the route.
 */
#include "game/ai/traffic/traffic_car.h"

#include <utility>

#include "engine/scene/chance.h"
#include "game/ai/traffic/inst_destroy_traffic.h"

namespace game {
namespace {

constexpr float gentleBraking = 2;
constexpr float emergencyBraking = 5000;

}  // namespace

void TrafficCar::goBrake(bool CanDriving) {
    aiControl->driving = CanDriving;
    aiControl->brakeSensitivity = CanDriving ? gentleBraking : emergencyBraking;
}

void TrafficCar::onCreate() {
    carVanto = object().get<CarControllerVanto>();
}

void TrafficCar::beforeFirstFrame() {
    maxSpeed = carVanto->maxSpeed;
    wayPoint = wayHolder->at(CurrentWayPoint);
    // The car starts at this waypoint, so it is sent to the one after.
    goOn(false);
    if (std::exchange(SetFirstPoint, true)) return;
    if (const Ref<InstDestroyTraffic> life = object().get<InstDestroyTraffic>()) {
        life->SPLook = wayPoint->object();
        life->canSetPos = true;
    }
}

void TrafficCar::onFrame() {
    nowDistance = distance(object().position(), wayPoint->object().position());
    if (nowDistance >= changeDistance) return;
    goOn(KnowPath);
    // Taken from the new waypoint: its percentspeed of 50 turns a maxSpeed of 80 into 40.
    if (changeMaxSpeed) carVanto->maxSpeed = wayPoint->percentspeed * maxSpeed / 100;
}

void TrafficCar::goOn(bool byPath) {
    // A waypoint reached by a turn is followed by its lane's next, even if it has turns itself.
    TurnPointNow = !TurnPointNow && !wayPoint->Turns.empty();
    if (TurnPointNow) {
        const Waypoint& turn = byPath ? turnByPath() : *rulesRandom().oneOf(wayPoint->Turns);
        wayHolder = turn.lane();
        CurrentWayPoint = turn.id - 1;
    } else {
        CurrentWayPoint = wayHolder->indexAfter(CurrentWayPoint);
    }
    wayPoint = wayHolder->at(CurrentWayPoint);
    aiControl->target = wayPoint->object();
}

Waypoint& TrafficCar::turnByPath() {
    const int choice = pathNow < std::ssize(path) ? path[pathNow] : 0;
    // With path {1, 0} the third turn is 1 again if loopPath is set; otherwise chance decides from
    // then on.
    if (++pathNow >= std::ssize(path)) {
        if (loopPath) pathNow = 0;
        KnowPath = loopPath;
    }
    require(choice >= 0 && choice < std::ssize(wayPoint->Turns),
            "a path takes a turn that is not there");
    return *wayPoint->Turns[choice];
}

}  // namespace game
