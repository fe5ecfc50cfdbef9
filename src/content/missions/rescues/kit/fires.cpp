/*
 * Equips a fire-fighting mission with a bucket, a water curtain, gauges and a beacon, and then
 * adds burning places to it. addFireFighting has to run first, because every addBlaze hangs its
 * fire under the "AllFire" object made there. While the mission runs, two components read the life
 * of the CanadairFire objects in each frame: one shrinks the flames, the other moves the beacon to
 * the nearest fire that still burns.
 */
#include "content/missions/rescues/kit/fires.h"

#include <utility>

#include "content/effects/fire.h"
#include "content/missions/rescues/kit/slung_gear.h"
#include "content/models/gear/gear.h"
#include "content/palette.h"
#include "engine/render/effects/particle_emitter.h"
#include "engine/render/stock_textures.h"
#include "game/helicopter/equipment/bucket.h"
#include "game/missions/fire/canadair_fire.h"

namespace content {
namespace {

// How far beside and above a fire the action zone still reaches it.
constexpr float aimingSlack = 2.5f, reachAbove = 6;

// The puffs leave downwards at 5 to 8 and gain 12 per second, so within their life of about a
// second they fall roughly 9 to 18. The last colour is fully transparent, which lets them fade out
// instead of vanishing.
ParticleEffect waterCurtain() {
    return {.material = makeMaterial(
                {.shading = Shading::unlit, .blending = Blending::alpha, .texture = stock::puff()}),
            .rate = 60,
            .direction = -worldUp,
            .spread = 14,
            .speed = {5, 8},
            .acceleration = {0, -12, 0},
            .life = {0.9f, 1.2f},
            .size = {0.8f, 1.2f},
            .growth = 3.6f,
            .spin = 60,
            .colors = {palette::foam, Color::hex(0xa8dcf5, 0.8f), palette::foam.withAlpha(0.55f),
                       palette::foam.withAlpha(0)}};
}

// The flames sink as the water takes hold.
class Dwindling : public Component {
public:
    Dwindling(CanadairFire& fire, float size) : fire_(fire), size_(size) {}

    void onFrame() override {
        // exchange stores the new life and returns the one shown before, so the effect is rebuilt
        // only in frames where the life has changed. A fire that starts at 1 needs no rebuild.
        if (std::exchange(shownLife_, fire_->isLife) == fire_->isLife) return;
        // The new size is worked out from the full size each time, so the shrinking does not add
        // up. A house fire of 8.5 has flames of about 5.3 at a life of 0.5, and of about 2.1 at 0.
        object().get<ParticleEmitter>()->effect =
            effects::flames(size_ * lerp(0.25f, 1.0f, shownLife_));
    }

private:
    Ref<CanadairFire> fire_;
    float size_;
    float shownLife_ = 1;
};

// Five houses burn round a village green, and the last of them hid behind the others: the beacon,
// and the arrow with it, stand by the burning fire nearest the helicopter.
class AtTheNearestFire : public Component {
public:
    explicit AtTheNearestFire(CanadairMain& mission) : mission_(mission) {}

    void beforeFirstFrame() override { player_ = findObject("Player"); }

    void onFrame() override {
        if (!player_) return;
        const Vec2 from = onMap(player_->position());
        const CanadairFire* nearest = nullptr;
        float nearestAway = INFINITY;
        for (const Ref<CanadairFire>& fire : mission_->allChildren) {
            // Distance is taken on the map, so the helicopter's height has no influence on which
            // fire is chosen.
            const float away = distance(onMap(fire->object().position()), from);
            // Fires with no life left are passed over. The comparison is strict, so of two equally
            // near fires the earlier in the list is kept.
            if (fire->isLife > 0 && away < nearestAway) {
                nearest = fire.get();
                nearestAway = away;
            }
        }
        // Once nothing burns, the beacon stays where it last stood.
        if (!nearest) return;
        const Vec3 fire = nearest->object().position();
        // Only the place on the map changes; the beacon keeps its own height, whatever the height
        // of the fire.
        object().setPosition({fire.x, object().position().y, fire.z});
    }

private:
    Ref<CanadairMain> mission_;
    Ref<Object> player_;
};

// The effect is taken by value because it is altered here: it counts as already running, so a fire
// does not have to build up when the mission opens.
Object& addBurning(Object& fire, std::string name, ParticleEffect effect, float height) {
    effect.alreadyRunning = true;
    Object& object = fire.addChild(std::move(name), {worldUp * height});
    object.add<ParticleEmitter>(std::move(effect));
    return object;
}

}  // namespace

CanadairMain& addFireFighting(MissionBuilder& mission, Vec3 beacon) {
    CanadairMain& script = mission.script<CanadairMain>();
    mission.object().addChild("AllFire");
    script.myBucket = addBucket(mission);
    // The gear hangs down from its origin, so one bucket height lower is the underside, where the
    // water comes out.
    script.WaterFall =
        script.myBucket->object().addChild("WaterFall", {{0, -gear::bucketHeight, 0}});
    script.WaterFall->add<ParticleEmitter>(waterCurtain());
    script.audioWaterfall = mission.sound(sounds::pouring);
    script.JaugeWater = Picture::load("img/gauges/water_frame");
    script.JaugeFill = Picture::load("img/gauges/water_fill");
    script.myBeacon = mission.beacon(beacon);
    script.myBeacon->add<AtTheNearestFire>(script);
    return script;
}

void addBlaze(MissionBuilder& mission, Vec3 position, float size) {
    Object& object = mission.object().findChild("AllFire")->addChild("Fire", {position});
    object.layer = layers::obstacle;
    // A fire of 3.2 gets a zone 8.2 wide. The box is centred on the fire, so it reaches 6 below it
    // as well as 6 above.
    const float width = size + 2 * aimingSlack;
    object.add<Collider>({.shape = BoxShape{{width, 2 * reachAbove, width}}, .trigger = true});

    CanadairFire& fire = object.add<CanadairFire>();
    fire.effect1 = addBurning(object, "Flames", effects::flames(size), 0);
    // Dwindling looks for the emitter on its own object, so it belongs on the flames, and it needs
    // the CanadairFire made above.
    fire.effect1->add<Dwindling>(fire, size);
    fire.effect1->add<SoundSource>({.clip = sounds::fire(),
                                    .loop = true,
                                    .playsWhenEnabled = true,
                                    .spatialBlend = 1,
                                    .farDistance = 90});
    fire.effect2 = addBurning(object, "Smoke", effects::smoke(size * 0.8f), size);

    // The crash volume is a sphere as wide as the fire itself, well inside the action zone, so
    // there is room to reach the fire without touching its heart.
    Object& heart = object.addChild("ColFire");
    heart.layer = layers::crashVolume;
    heart.add<Collider>({.shape = SphereShape{size / 2}, .trigger = true});
}

}  // namespace content
