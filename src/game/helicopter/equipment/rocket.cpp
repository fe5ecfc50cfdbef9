/*
 * Flies a rocket from launch to explosion. Each step turns it towards its target, adds speed,
 * points the velocity along the new heading and uses up some of its life. Contacts, target
 * triggers and the end of its life all lead to explode, which acts once.
 */
#include "game/helicopter/equipment/rocket.h"

#include <utility>

#include "engine/physics/body.h"
#include "engine/scene/chance.h"
#include "engine/scene/clock.h"
#include "game/core/state/is_player.h"
#include "game/core/utilities/param2_point.h"
#include "game/missions/no_escape/no_escape_rocket.h"

namespace game {
namespace {

constexpr float closeEnoughHeading = 1;
constexpr int leastDamage = 20;
constexpr int mostDamage = 29;

}  // namespace

bool isRocket(const Collider& collider) {
    return isPlayer(collider) && collider.tag() == rocketTag;
}

void Rocket::SetInit(float initSpeed) {
    vitesseZ = initSpeed;
    // With a limit of 30 and a helicopter at 20, it starts at 20 and can reach 50.
    MAX_VITESSE += initSpeed;
}

void Rocket::onStep() {
    if (isTeteChercheuse && currentTarget) steerFor(currentTarget->position());
    if (vitesseZ < MAX_VITESSE) vitesseZ += forceZ * stepTime;
    object().get<Body>()->setVelocity(object().forward() * vitesseZ);
    Life -= stepTime;
    if (Life <= 0) explode();
}

void Rocket::steerFor(Vec3 target) {
    Param2Point way;
    way.calculParam(object().position(), target, object().heading());
    // Turning goes by distance, not time: 0.08 degrees a metre at 30 metres a second is 2.4
    // degrees a second.
    const float flown = vitesseZ * stepTime;
    if (std::abs(way.angleXZ) > closeEnoughHeading)
        object().turnBy({0, sign(way.angleXZ) * VitesseChercheuseY * flown, 0});
    const float pitch = angleDifference(0, object().angles().x);
    object().turnBy({sign(way.angleXY - pitch) * VitesseChercheuseX * flown, 0, 0});
}

// Contacts are reported before triggers, so a hit counts even if the rocket has just exploded on
// the armour inside the trigger.
void Rocket::onTriggerBegin(Collider& other) {
    const bool isArmour = other.layer() == layers::armouredTarget;
    // The last hit may take the health below zero: 10 less 25 leaves -15.
    if (isArmour && NoEscapeRocket::healthPunzer > 0)
        NoEscapeRocket::healthPunzer -= rulesRandom().between(leastDamage, mostDamage + 1);
    if (isArmour || other.layer() == layers::rocketTarget) explode();
}

void Rocket::explode() {
    // Several causes can meet in one step; the flag keeps a second one from spawning another
    // explosion.
    if (std::exchange(hasExploded_, true)) return;
    instantiate(rocketExplosion, {object().position(), noRotation});
    object().destroy();
}

}  // namespace game
