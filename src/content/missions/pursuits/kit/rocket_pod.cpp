/*
 * Makes the rocket pod, the rockets it fires, its sight and the blast that other missions' objects
 * can use too. The pod holds four spare rockets that are only pictures; a flying one is built from
 * a template, with its own body, script and smoke. The sight hangs under the pod, and its beam
 * asks the weapon in each drawn frame which rocket is next. Blast and rocket are both templates,
 * so what they build is made anew for each shot.
 */
#include "content/missions/pursuits/kit/rocket_pod.h"

#include "content/effects/fire.h"
#include "content/models/kit/solids.h"
#include "content/models/markers/markers.h"
#include "content/palette.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/effects/lens_flare.h"
#include "engine/render/effects/particle_emitter.h"
#include "engine/render/stock_textures.h"
#include "game/core/state/layers.h"
#include "game/helicopter/equipment/rocket.h"

namespace content {
namespace {

constexpr float rocketSpeed = 42;
constexpr float homingRate = 0.8f;
constexpr float trailSeconds = 1.6f;
constexpr Vec3 exhaust{0, 0, -1};

// Built at the first call and then shared by the spares on the pod and the rockets in flight. The
// parts stand along y and are turned at the end, so that the nose points along z, the way the
// rocket flies.
const Model& rocketModel() {
    static const Model model = [] {
        const Shape body = cylinder(0.12f, 1.2f, 8).painted(palette::white);
        const Shape nose = lathed({{0.12f, 0.6f}, {0.09f, 0.8f}, {0, 0.98f}}, 8);
        const Shape fins = box({0.2f, 0.3f, 0.02f}).at({0.2f, -0.45f, 0}).inRing(4);
        const Shape rocket = body + (nose + fins).painted(palette::red);
        return Model{{{share(rocket.turned({90, 0, 0})), makeMaterial({.gloss = 0.4f})}}};
    }();
    return model;
}

// The smoke is an object of its own, so that it hangs in the air when the rocket is gone.
class SmokeTrail : public Component {
public:
    void onCreate() override {
        const Color smoke = palette::white;
        trail_ = createObject("Smoke trail", object().pose())
                     .add<ParticleEmitter>(
                         {.material =
                              makeMaterial({.blending = Blending::alpha, .texture = stock::puff()}),
                          .rate = 80,
                          .spread = 180,
                          .speed = {0.5f},
                          .life = {trailSeconds / 2, trailSeconds},
                          .size = {0.7f, 1},
                          .growth = 3,
                          .spin = 60,
                          .colors = {palette::yellow, smoke.withAlpha(0.7f), smoke.withAlpha(0.5f),
                                     smoke.withAlpha(0.25f), smoke.withAlpha(0)}});
    }

    // The trail is no child of the rocket, so it has to be carried along by hand. It uses the
    // drawn pose, to stay with the rocket that is seen.
    void afterFrame() override {
        trail_->object().setPosition(object().drawnPose().toWorld(exhaust));
    }

    // The trail may be gone already when a whole scene is cleared. Otherwise it makes no new puffs
    // and stays for 1.6 seconds, the longest life of a puff, so that the last ones can fade.
    void onDestroy() override {
        if (!trail_) return;
        trail_->emitting = false;
        trail_->object().destroyAfter(trailSeconds);
    }

private:
    Ref<ParticleEmitter> trail_;
};

void buildRocket(Object& root) {
    root.layer = layers::player;
    root.tag = rocketTag;
    root.add<MeshView>(rocketModel());
    root.add<Collider>({.shape = SphereShape{0.2f}});
    root.add<Body>({.gravity = false});
    root.add<SmokeTrail>();
    root.add<SoundSource>({.clip = sounds::rocket(), .playsWhenEnabled = true});
    root.addChild("Flame", {exhaust}).add<LensFlare>({.color = palette::flame, .size = 2.5f});

    Rocket& rocket = root.add<Rocket>();
    // Both values are set to the same 42, so a change of rocketSpeed reaches the push and the
    // limit together.
    rocket.forceZ = rocket.MAX_VITESSE = rocketSpeed;
    rocket.isTeteChercheuse = true;
    rocket.VitesseChercheuseX = rocket.VitesseChercheuseY = homingRate;
    rocket.rocketExplosion = blast(6);
}

// Seen from behind and above, a sight is true at one distance only. The beam shows the whole line
// of fire of the rocket that goes next, which flies from its own rail well aside of the pod's
// middle, and turns green where that rocket would score. It aims nothing, so it is worked out only
// for a picture.
class AimingBeam : public Component {
public:
    explicit AimingBeam(WeaponSystem& weapon) : weapon_(weapon) {}

    void beforeDrawing() override {
        constexpr float reach = 140;
        constexpr LayerMask targets = maskOf(layers::rocketTarget, layers::armouredTarget);
        const Object& pod = weapon_->object();
        const Vec3 rail = weapon_->nextRocket().position();
        // Scenery is part of the cast, so that a hill in front hides what is behind it. A target
        // hit at 90 gives a green beam 90 long, a rock face at 50 a red one of 50, and no hit at
        // all a red one of 140.
        const auto hit = physics().cast({rail, pod.forward(), reach, targets | layers::scenery});
        // Set anew for each picture, because the start jumps to another rail when the next rocket
        // changes.
        object().place(rail, pod.rotation());
        // The beam's mesh is one unit long, so its scale along z is its length in metres.
        object().setLocalScale({1, 1, hit ? hit->distance : reach});
        const bool onTarget = hit && hasLayer(targets, hit->collider->layer());
        // Searched from the parent, so that the cross changes colour together with the beam.
        for (const Ref<MeshView>& view : object().parent()->findAllBelow<MeshView>())
            view->setColor(onTarget ? scoring : searching);
    }

private:
    static constexpr Color searching = palette::red.withAlpha(0.75f);
    static constexpr Color scoring = Color::hex(0x4dff6a);

    Ref<WeaponSystem> weapon_;
};

Object& addSight(WeaponSystem& weapon) {
    const Shape ticks = box({0.7f, 0.02f, 0.13f}).at({1.1f, 0, 0}).inRing(4);
    const Shape cross = (torus(1.1f, 0.07f, 24, 4) + ticks).turned({90, 0, 0});
    const SharedMaterial light = markers::glowing(palette::red);
    Object& sight = weapon.object().addChild("Sight");
    sight.add<MeshView>(share(cross), light);
    // It must stay a child of the sight: the colouring starts from its parent, and a mission that
    // hides the sight hides the beam with it.
    Object& beam = sight.addChild("Beam");
    // Exactly 1 long and starting at its origin, as AimingBeam relies on when it stretches it. Its
    // axis is turned from y to z.
    beam.add<MeshView>(share(cone(0.02f, 0.14f, 1, 4).standing().turned({90, 0, 0})), light);
    beam.add<AimingBeam>(weapon);
    return sight;
}

}  // namespace

// The size is captured by value, since the template is built long after this call has returned.
Template blast(float size) {
    return {"Blast", [size](Object& root) {
                addExplosion(root, size);
                root.add<SoundSource>({.clip = sounds::explosion(),
                                       .playsWhenEnabled = true,
                                       .spatialBlend = 1,
                                       .nearDistance = 80,
                                       .farDistance = 500});
                root.destroyAfter(explosionSeconds);
            }};
}

WeaponSystem& addRocketPod(MissionBuilder& mission) {
    constexpr float inner = 1.55f, outer = 2.1f, railHeight = 0.35f;
    const Shape wing = bevelledBox({2 * outer + 0.3f, 0.1f, 0.7f}, 0.04f);
    // Two rails at 1.55 and 2.1, then mirrored, which makes the four places where the spare
    // rockets hang. The wing is 4.5 wide, so it ends 0.15 beyond the outer rails.
    const Shape rails =
        box({0.1f, 0.2f, 0.9f}).at({inner, -0.1f, 0}).inRow(2, {outer - inner, 0, 0}).withMirror();

    Object& pod = mission.root().addChild("Rocket pod");
    pod.add<MeshView>(
        share((wing + rails).at({0, railHeight + 0.3f, 0.8f}).painted(palette::gunmetal)),
        makeMaterial({.gloss = 0.3f}));
    // The spares have no body, collider or script, so they can neither fly nor hit anything
    // themselves.
    const auto rocketAt = [&pod](float aside) -> Object& {
        return pod.addChild("Spare rocket", {{aside, railHeight, 0.8f}})
            .add<MeshView>(rocketModel())
            .object();
    };
    WeaponSystem& weapon = pod.add<WeaponSystem>();
    // The fields alternate between the sides, inner pair first: -1.55, 1.55, -2.1, 2.1. Keep them
    // in step with the rails above.
    weapon.m1 = rocketAt(-inner);
    weapon.m2 = rocketAt(inner);
    weapon.m3 = rocketAt(-outer);
    weapon.m4 = rocketAt(outer);
    weapon.RocketT = {"Rocket", buildRocket};
    weapon.ViseurPos = addSight(weapon);
    return weapon;
}

}  // namespace content
