/*
 * Turns a route, a speed, a starting distance and a lock range into a pursuit of one tank with two
 * escorts. missionOf keeps the Hunt inside the mission definition, and build later sets the
 * vehicles on its route and hands their parts to the NoEscapeRocket script. From then on the
 * script's state drives the looks through watches: low health starts the smoke, an active fire
 * darkens the body, and the finished flag switches the beacon off.
 */
#include "content/effects/fire.h"
#include "content/maps/coast/coast.h"
#include "content/missions/pursuits/kit/cues.h"
#include "content/missions/pursuits/kit/rocket_pod.h"
#include "content/missions/pursuits/kit/targets.h"
#include "content/missions/pursuits/pursuits.h"
#include "engine/physics/collider.h"
#include "engine/render/effects/particle_emitter.h"
#include "game/ai/traffic/vanto_fast_traffic.h"
#include "game/core/state/layers.h"
#include "game/missions/no_escape/no_escape_rocket.h"

namespace content {
namespace {

using namespace coast::junctions;

// Measured along the route, ahead and behind: with the tank at 660 the escorts start at 684 and
// 636.
constexpr float escortGap = 24;
constexpr float smokingHealth = 55;
constexpr Color burntOut = Color::hex(0x4a4440);

struct Hunt {
    std::vector<Vec3> stops;
    float speed;
    float tankAt;  // metres along the route
    float lockRange;

    // The path is built anew on each call from the same stops, so distances such as tankAt mean
    // the same spot for the tank, the escorts and the player's first heading.
    Path route() const { return coast::roads().route(stops, inRightLane); }
};

// It encloses the tank's solid colliders, so that every rocket that reaches them does harm.
Object& addArmour(Object& tank, Vec3 size) {
    // The box is centred at half the tank's height and is 2.5 larger in each dimension, so it
    // stands out 1.25 beyond every face. As a child it moves with the tank.
    Object& armour = tank.addChild("Armour", {worldUp * size.y / 2.0f});
    armour.layer = layers::armouredTarget;
    armour.add<Collider>({.shape = BoxShape{size + Vec3(2.5f)}, .trigger = true});
    return armour;
}

// It smokes when it is hurt. Returns the fire that it ends in, switched off.
Object& addDamage(const MissionCar& tank) {
    Object& deck = tank.object.addChild("Deck", {worldUp * 2.0f});
    ParticleEffect fumes = effects::smoke(1.6f);
    fumes.rate = 12;
    ParticleEmitter& smoke = deck.add<ParticleEmitter>(fumes);
    // The emitter exists from the start but stays quiet. The watch compares strictly, so a health
    // of exactly 55 does not smoke yet, and 54 does.
    smoke.emitting = false;
    when(
        deck, [] { return NoEscapeRocket::healthPunzer < smokingHealth; },
        [&smoke] { smoke.emitting = true; });

    Object& fire = deck.addChild("Fire");
    addFire(fire, 4);
    addExplosion(fire, 12);
    fire.setActive(false);
    // This watch sits on the deck, which is left active, and not on the fire, which has just been
    // switched off. Activating the fire is thus the one signal needed for the burnt colour too.
    when(
        deck, [&fire] { return fire.isActive(); },
        [&body = tank.body] { body.setColor(burntOut); });
    return fire;
}

// The one behind is slower, since they lose less speed in the bends than the tank.
void addEscorts(MissionBuilder& mission, const Hunt& hunt) {
    for (const float side : {1.0f, -1.0f}) {
        // At a hunt speed of 13 the leading escort drives at 13 and the following one at 11.7.
        const Drive drive{.route = hunt.route(),
                          .speed = hunt.speed * (side > 0 ? 1 : 0.9f),
                          .startAt = hunt.tankAt + side * escortGap};
        addRunawayCar(mission.root(), vehicles::escortCar(), drive).object().add<NoEscapeOne>();
    }
}

void build(MissionBuilder& mission, const Hunt& hunt) {
    mission.root().add<SetTrafic>();
    const Coachwork coachwork = vehicles::tank();
    const MissionCar tank =
        addMissionCar(mission.root(), coachwork,
                      {.route = hunt.route(), .speed = hunt.speed, .startAt = hunt.tankAt});
    setOffWithThePlayer(tank);
    addEscorts(mission, hunt);
    Object& beacon = beaconOn(mission, tank.object);

    NoEscapeRocket& script = mission.script<NoEscapeRocket>();
    // The first sprite is the picture that the target's brackets already show, so the marker has
    // to be made before it can be read here.
    script.sprite1 = markTarget(mission, script, tank.body).brackets.get<PictureWidget>()->picture;
    script.sprite2 = Picture::load("img/target_locked");
    script.myRockets = addRocketPod(mission);
    script.myRockets->isCarMission = true;
    // The sight belongs to the rocket pod, so the pod has to be assigned first.
    script.crossHair = script.myRockets->ViseurPos;
    script.autoRocketDist = hunt.lockRange;
    // Rockets are given the larger armour box as their target, not the tank object itself.
    script.target = addArmour(tank.object, coachwork.size);
    script.aicar = tank.driver;
    script.DestroyFire = addDamage(tank);
    script.audioOk = mission.sound(sounds::success);
    when(
        beacon, [&script] { return script.isFinnished; }, [&beacon] { beacon.setActive(false); });
}

// The player looks from the start towards the point where the tank will stand. The callback copies
// the hunt, because this parameter is gone by the time the mission is built.
MissionDefinition missionOf(Place start, Hunt hunt) {
    return {.start = start.toward(placeAlong(hunt.route(), hunt.tankAt)),
            .startsInAir = true,
            .camera = pursuitCamera,
            .build = [hunt](MissionBuilder& mission) { build(mission, hunt); }};
}

}  // namespace

MissionDefinition tankInTheFarmland() {
    return missionOf(coast::map().padOf(7).above(30),
                     {.stops = {baseGate, farm, farmSouth, citySouthEast, citySouthWest},
                      .speed = 13,
                      .tankAt = 660,
                      .lockRange = 110});
}

MissionDefinition tankInTheCity() {
    return missionOf(city(6, 2).shifted({75, 28, 0}),
                     {.stops = {city(6, 2), city(1, 2), city(1, 4), city(5, 4), city(5, 1),
                                city(0, 1), city(0, 5)},
                      .speed = 14,
                      .tankAt = 400,
                      .lockRange = 90});
}

}  // namespace content
