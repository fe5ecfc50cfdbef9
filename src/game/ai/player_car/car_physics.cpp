/*
 * Looks up the car's parts once, on creation, for the speed record kept each frame and for the
 * sinking that WaterTop reports. FailedWater throws the car about, gives the reason and then ends
 * the mission.
 */
#include "game/ai/player_car/car_physics.h"

#include "game/core/flow/manage_mission.h"
#include "game/core/state/is_player.h"
#include "game/core/state/phase.h"
#include "game/core/utilities/orrin_utils.h"
#include "game/interface/texts/write.h"

namespace game {
namespace {

const Vec3 tumble{300, 200, 200};

}  // namespace

void CarPhysics::onCreate() {
    thisRigidbody = object().get<Body>();
    car_ = object().get<KitCar>();
    myWrite = findOn<Write>("Main Camera");
    manageMission = findOn<ManageMission>("Missions");
    if (bodyColor) bodyColor->color = Config::COLORCAR;
}

void CarPhysics::onFrame() {
    Speed = car_->speed();
    if (isInFreeFlight()) Config::MaxSpeed = std::max(Config::MaxSpeed, Speed);
}

void CarPhysics::FailedWater() {
    // The fixed 1 gives 300 about the car's own x axis; the 200s are each scaled by a draw.
    const Vec3 directions{1, OrrinUtils::nbRandomSens(), OrrinUtils::nbRandomSens()};
    thisRigidbody->applyAngularImpulse(tumble * directions, Axes::own);
    if (heliSplash) instantiate(heliSplash, {object().position(), object().rotation()});
    // Written before LostMission, so that the reason is there when the loss is handled.
    myWrite->failedExplication = "Don't fall in the water !";
    myWrite->hasFailedExplication = true;
    manageMission->LostMission();
}

void WaterTop::onTriggerBegin(Collider& other) {
    if (isPlaying() && isPlayer(other) && other.tag() == "TopWater") myCar->FailedWater();
}

}  // namespace game
