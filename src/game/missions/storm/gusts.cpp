#include "game/missions/storm/gusts.h"

#include "engine/physics/body.h"
#include "game/core/utilities/orrin_utils.h"
#include "game/helicopter/flight/helicopter_controller.h"

namespace game {
namespace {

constexpr float firstGustDelay = 3.5f;
constexpr float shortestGust = 2.5f;
constexpr float sidewaysForce = 4500;
constexpr float turnChangePerStep = 0.02f;

float orASecondMore(float seconds) {
    return seconds + static_cast<float>(OrrinUtils::nbRandom(2));
}

}  // namespace

void Gusts::gather(Component& owner) {
    owner_ = owner;
    myHeli = findOn<HelicopterController>("Player");
    const Ref<Object> sky = findObject("SkyBox");
    skyNorm = sky->findChild("SkyNorm");
    skyRain = sky->findChild("SkyRain");
    showRainSky(true);
}

void Gusts::disperse() {
    showRainSky(false);
    myHeli->tempestRight = 0;
}

void Gusts::showRainSky(bool shown) const {
    skyRain->setActive(shown);
    skyNorm->setActive(!shown);
}

void Gusts::start() {
    owner_->callLater("ForceForce", firstGustDelay, [this] { ForceForce(); });
}

void Gusts::ForceForce() {
    isForceForceUP = OrrinUtils::nbRandomSens();
    isForceForce = OrrinUtils::nbRandomSens();
    isForceRoll = static_cast<float>(isForceForce) * rollforce;
    owner_->callLater("StopForce", orASecondMore(shortestGust), [this] { StopForce(); });
}

void Gusts::StopForce() {
    isForceForce = isForceForceUP = 0;
    isForceRoll = 0;
    owner_->callLater("ForceForce", orASecondMore(strength_.shortestCalm),
                      [this] { ForceForce(); });
}

void Gusts::blow() {
    if (myHeli->IsOnGround) return;
    if (isForceForce != 0) {
        myHeli->body().applyForce(
            {isForceForce * sidewaysForce, isForceForceUP * strength_.verticalForce, 0}, Axes::own);
    }
    myHeli->tempestRight = moveToward(myHeli->tempestRight, isForceRoll, turnChangePerStep);
}

}  // namespace game
