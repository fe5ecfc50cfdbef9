/*
 * Throws its object away when a mission vehicle hits it: a traffic car first loses its driving,
 * then the sound is asked for, then a turning and a pushing impulse follow.
 */
#include "game/ai/traffic/dump_away.h"

#include "engine/physics/collider.h"
#include "engine/scene/chance.h"
#include "game/ai/traffic/traffic_car.h"
#include "game/ai/traffic/vanto_fast_traffic.h"

namespace game {
namespace {

constexpr float torqueBoost = 1.9f;
constexpr float forwardShare = 1.5f;
constexpr float lowestPitch = 0.91f;
constexpr float highestPitch = 1.01f;

}  // namespace

void DumpAway::onCreate() {
    if (!VantoFastTraffic::inMission) return destroy();
    rigid = object().get<Body>();
    torque *= torqueBoost;
}

void DumpAway::onContactBegin(const Contact& contact) {
    // rigid is still null where onCreate returned early.
    if (!rigid || contact.other.tag() != missionVehicleTag) return;
    if (isTrafficCar) stopDriving();
    colision = contact.other.object();
    findOn<DumpSFX>("DumpSFX")->playSFX(*findObject("Main Camera"), object());
    rigid->applyAngularImpulse(colision->right() * torque);
    // With side 1 and force 100 this is 100 to the vehicle's right and 150 straight ahead.
    rigid->applyImpulse(colision->rotation() * Vec3(side, 0, forwardShare) * force);
}

void DumpAway::stopDriving() {
    // Comes before the impulses in onContactBegin, as the same impulse changes the speed of a
    // lighter body more.
    rigid->setMass(1);
    object().get<TrafficCar>()->setEnabled(false);
    object().get<CarAIControlVanto>()->setEnabled(false);
    object().get<CarControllerVanto>()->setEnabled(false);
    for (const char* wheel : wheelNames)
        object().findChild(wheel)->get<WheelCollider>()->setEnabled(false);
}

void DumpSFX::playSFX(const Object& camera, const Object& thrown) {
    if (audi->isPlaying()) return;
    const float away = distance(camera.position(), thrown.position());
    if (away < distanceHeard) audi->pitch = effectsRandom().between(lowestPitch, highestPitch);
    // At half of distanceHeard this is half of maxVolume; from distanceHeard on, the clip plays at
    // 0.
    audi->volume = away < distanceHeard ? maxVolume * (1 - away / distanceHeard) : 0;
    audi->playOnce(effectsRandom().oneOf(sfx));
}

}  // namespace game
