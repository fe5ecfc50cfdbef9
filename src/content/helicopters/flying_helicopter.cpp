/*
 * Assembles the helicopter that the player flies. The root carries the physics body, the
 * controller and the inputs, while the visible model and its colliders hang on a child whose
 * origin is at ground level. The model is built first, because the colliders, the police lights
 * and the controller's parts refer to its objects. Points taken from the airframe must be shifted
 * by the rest height before they are used on the root.
 */
#include "content/helicopters/flying_helicopter.h"

#include "content/effects/fire.h"
#include "content/effects/police_lights.h"
#include "content/effects/splash.h"
#include "content/helicopters/downwash.h"
#include "content/helicopters/fleet.h"
#include "content/helicopters/helicopter_model.h"
#include "content/helicopters/kit/airframe.h"
#include "content/helicopters/tail_rotor_blur.h"
#include "content/sounds/sounds.h"
#include "engine/physics/collider.h"
#include "engine/render/effects/particle_emitter.h"
#include "engine/render/mesh_view.h"
#include "game/core/flow/my_game.h"
#include "game/core/state/config.h"
#include "game/core/state/layers.h"
#include "game/helicopter/controls/input_clavier.h"
#include "game/helicopter/controls/input_tactil.h"
#include "game/helicopter/controls/player_move_copter2.h"
#include "game/helicopter/flight/helicopter_controller.h"

namespace content {
namespace {

// Shared by the skids, the fuselage and the rotor colliders.
constexpr float skidFriction = 0.6f;

// Tall, so that a hard landing does not push them through the ground.
constexpr float skidHeight = 0.8f;

// Under the helicopter, as far down as a bucket can be aimed or a magnet hangs.
constexpr float actionReach = 18;
constexpr float actionWidth = 6;

// Makes a child whose name and tag are the same, with the shape as a mesh collider.
Object& addCollider(Object& body, std::string_view tag, const Shape& shape) {
    Object& part = body.addChild(std::string(tag));
    part.tag = tag;
    part.add<Collider>({.shape = MeshShape{share(shape)}, .friction = skidFriction});
    return part;
}

// Boxes the vertices that pass the test, not the triangles between them. If none passes, the
// result is a Bounds to which nothing was added.
Bounds boundsWhere(const Shape& shape, auto isIncluded) {
    Bounds bounds;
    for (const Vertex& vertex : shape.vertices) {
        if (isIncluded(vertex.position)) bounds.include(vertex.position);
    }
    return bounds;
}

// The same box whatever the gear, at least as large as a pair of skids, so that none tips over.
void addSkidCollider(Object& body, const Airframe& frame) {
    Bounds feet = boundsWhere(frame.trim, [](Vec3 point) { return point.y < 0.1f; });
    // The lowest trim points alone would give a very flat box. Including this one makes it at
    // least 2 wide, 0.8 high and 2.8 long, and wider gear still extends it.
    feet.include(Bounds{{-1, 0, -1.4f}, {1, skidHeight, 1.4f}});
    Object& skids = body.addChild(std::string(skidTag));
    skids.tag = skidTag;
    skids.add<Collider>(
        {.shape = BoxShape{feet.size()}, .centre = feet.centre(), .friction = skidFriction});
}

// A box round the cabin and another round the tail, both clear of the ground.
Shape fuselageOutline(const Airframe& frame) {
    // Cabin and tail divide at z = -2.5. Paint at or below 0.55 is left out, so that the skid box,
    // which reaches down to the ground, touches first.
    constexpr float cabinEnd = -2.5f, clearance = 0.55f;
    Shape outline;
    for (const float side : {-1.0f, 1.0f}) {
        const Bounds part = boundsWhere(frame.paint, [=](Vec3 point) {
            return point.y > clearance && sign(point.z - cabinEnd) == side;
        });
        outline += box(part.size()).at(part.centre());
    }
    return outline;
}

// A thin disc over the whole circle of the blades, so a hit does not depend on where the blades
// are in their turn.
Shape sweptBy(const Rotor& rotor) {
    return cylinder(rotor.radius, 0.2f).at(rotor.hub);
}

void addColliders(Object& body, const Airframe& frame) {
    addSkidCollider(body, frame);
    addCollider(body, fuselageTag, fuselageOutline(frame));
    // Both discs belong to one collider on the body, which does not spin. With a single rotor, the
    // main disc takes the place of the second.
    addCollider(body, rotorTag,
                sweptBy(frame.mainRotor) + sweptBy(frame.secondRotor.value_or(frame.mainRotor)));
}

// High enough for the chase camera to look over the rotor, and far enough back that no part hangs
// below the line of sight that grazes the instruments.
Vec3 cameraTarget(const Airframe& frame) {
    constexpr float belowRotor = 2.8f, metresAheadPerMetreDown = 1.75f, slack = 0.9f;
    const float rotorHeight =
        std::max(frame.mainRotor.hub.y, frame.secondRotor.value_or(Rotor{}).hub.y);
    // If the higher hub is at 3.4, the target is at 3.4 - 2.8 = 0.6. Its z starts at 0 and can
    // then move only backward.
    Vec3 target(0, rotorHeight - belowRotor, 0);
    for (const Vertex& vertex : (frame.paint + frame.trim).vertices) {
        const Vec3 point = vertex.position;
        // A point at z = -3 that lies 1 below the target asks for -3 - 1.75 + 0.9 = -3.85. The
        // lower or farther back a point is, the farther back it pushes the target, and the minimum
        // satisfies them all.
        target.z =
            std::min(target.z, point.z + (point.y - target.y) * metresAheadPerMetreDown + slack);
    }
    return target;
}

void addAttachments(Object& root, const Airframe& frame) {
    root.addChild("PlayerLadder", {{0, -0.4f, 0}});

    // The box is centred 9 below the pivot, so its top is level with the pivot and its bottom is
    // 18 below. As a trigger it detects overlaps without blocking anything.
    Object& zone = root.addChild("ActionZone", {{0, -actionReach / 2, 0}});
    zone.layer = layers::actionZone;
    zone.add<Collider>(
        {.shape = BoxShape{{actionWidth, actionReach, actionWidth}}, .trigger = true});

    // cameraTarget() measures from the ground, but the root's origin is the pivot, 0.9 higher.
    root.addChild("CamForce", {cameraTarget(frame) - worldUp * helicopterRestHeight});
}

SparksEffect& addSparks(Object& root) {
    Object& sparks = root.addChild("Sparks");
    sparks.add<SoundSource>({.clip = sounds::sparks(), .volume = 0.6f, .loop = true});
    // Off from the start, so that a new helicopter does not throw sparks.
    sparks.add<ParticleEmitter>(effects::sparks()).emitting = false;
    return sparks.add<SparksEffect>();
}

void buildCrashFire(Object& root) {
    addExplosion(root, 5);
    addFire(root, 3.6f);
}

// Gathers what the controller works with, adding the sounds and rotor controllers on the way. The
// three sound sources are separate so that the rotor loop, the engine or crash sounds and the thud
// can overlap. The second and tail rotors get controllers even where the airframe has none, since
// their spindles exist as empty objects.
HelicopterParts addParts(Object& root, const HelicopterModel& model, const HelicopterType& type) {
    using Axis = HeliRotorController::Axis;
    const SoundClip rotorLoop = type.isHeavy ? sounds::heavyRotor() : sounds::rotor();
    HelicopterParts parts{
        .SoundPale = root.add<SoundSource>({.clip = rotorLoop, .loop = true}),
        .SoundStartStopCrash = root.add<SoundSource>(),
        .SoundGroundHit = root.add<SoundSource>({.clip = sounds::thud()}),
        .audioStart = sounds::engineStart(),
        .audioStop = sounds::engineStop(),
        .audioCrash = sounds::crash(),
        .MainRotorController = model.mainRotor.spindle.add<HeliRotorController>(),
        .MainRotorController2 = model.secondRotor.spindle.add<HeliRotorController>(),
        .SubRotorController = model.tailRotor.spindle.add<HeliRotorController>(Axis::X),
        .PropSlow = model.mainRotor.blades,
        .PropFast = model.mainRotor.blur,
        .PropSlow2 = model.secondRotor.blades,
        .PropFast2 = model.secondRotor.blur,
        .CenterMass = root.addChild("CenterMass"),
        .FireEffect = {"CrashFire", buildCrashFire},
        .SplashEffect = {"Splash", buildSplash},
        .SparksEffects = addSparks(root),
        .Pale1ColForSparks = model.mainRotor.spindle};
    for (Object* part : {&model.mainRotor.blades, &model.secondRotor.blades,
                         &model.tailRotor.blades, &model.tailplane}) {
        // A rotor that the airframe lacks has no mesh, and neither does an empty tailplane, so
        // only parts that can be seen are listed to come off.
        if (part->get<MeshView>()) parts.DetachDetailObject.emplace_back(part);
    }
    return parts;
}

}  // namespace

void buildFlyingHelicopter(Object& root, int number) {
    const HelicopterType& type = helicopterType(number);
    const Airframe& frame = airframeOf(number);
    root.layer = layers::player;
    root.add<Body>({.mass = 1000, .inertia = 3000, .angularDrag = 3});

    const HelicopterModel model = addHelicopterModel(root, number, Config::COLORCAR);
    addColliders(model.body, frame);
    addAttachments(root, frame);
    addDownwash(root, frame);
    if (frame.policeLights) {
        // The lamp is given in the airframe's coordinates. The body's pose converts it to the
        // root's, so a lamp at height 2.5 ends up at 1.6.
        addPoliceLights(root, {.rightLamp = model.body.localPose().toWorld(*frame.policeLights),
                               .hasSiren = true});
    }

    // Must come after the model, whose spindles, blades and blurs addParts() passes on by
    // reference.
    root.add<HelicopterController>(type.tunables(), addParts(root, model, type));
    model.tailRotor.spindle.add<TailRotorBlur>(model.mainRotor, model.tailRotor);
    root.add<PlayerMoveCopter2>();
    root.add<InputClavier>();
    root.add<InputTactil>();
    root.add<InputGyro>();
    root.add<MyGame>();
}

}  // namespace content
