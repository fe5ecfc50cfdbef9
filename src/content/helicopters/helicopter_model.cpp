/*
 * Builds the visible helicopter from its airframe, which is made once for each number and then
 * reused. addHelicopterModel() creates the body, the tailplane and three rotors, and the idling
 * and airborne variants add what turns them. Each rotor is a chain of mount, spindle, and blades
 * beside blur: the mount holds place and tilt, so code that spins the spindle does not disturb
 * them.
 */
#include "content/helicopters/helicopter_model.h"

#include <map>

#include "content/effects/police_lights.h"
#include "content/helicopters/fleet.h"
#include "content/helicopters/kit/airframe.h"
#include "engine/render/mesh_view.h"
#include "game/helicopter/effects/heli_rotate.h"
#include "game/menus/display/rotate_heli_menu.h"

namespace content {
namespace {

constexpr float paintGloss = 0.45f;
constexpr float fullRotorSpeed = 1100;

// Skips empty shapes, and adds no MeshView if nothing is left. Other code can therefore tell a
// missing part by its lack of a MeshView.
void addSurfaces(Object& object,
                 std::initializer_list<std::pair<const Shape&, SharedMaterial>> surfaces) {
    Model model;
    for (const auto& [shape, material] : surfaces) {
        if (!shape.indices.empty()) model.surfaces.push_back({share(shape), material});
    }
    if (!model.surfaces.empty()) object.add<MeshView>(std::move(model));
}

SharedMaterial trimMaterial() {
    return makeMaterial({.gloss = 0.3f});
}

RotorModel addSpindle(Object& body, std::string name, const Pose& mount) {
    Object& spindle = body.addChild(std::move(name), mount).addChild("Spindle");
    // Upright again, however the spindle is mounted.
    const Pose upright{.rotation = glm::conjugate(mount.rotation)};
    const RotorModel rotor{spindle, spindle.addChild("Blades", upright),
                           spindle.addChild("Blur", upright)};
    rotor.blur.setActive(false);
    return rotor;
}

// A spindle that is mounted upside down turns the other way.
RotorModel addMainRotor(Object& body, const std::optional<Rotor>& rotor, bool reversed) {
    // Without a rotor the mount sits at the origin. The objects are still made, because RotorModel
    // holds references, which cannot be empty.
    const Pose mount{rotor ? rotor->hub : Vec3(0), fromAngles({0, 0, reversed ? 180 : 0})};
    const RotorModel model = addSpindle(body, reversed ? "SecondRotor" : "MainRotor", mount);
    if (!rotor) return model;
    // Set on the spindle, not on the blades, so that it is just the angle from which the spinning
    // starts.
    model.spindle.setLocalRotation(fromHeading(rotor->parkedHeading()));
    // Mirroring in x gives the second rotor blades that suit its opposite turn.
    const Vec3 handedness(reversed ? -1 : 1, 1, 1);
    const Shape head = rotor->head();
    // A disc of 16 flat sides falls short of its circle between the corners, by a factor of about
    // 0.98. The extra 2 percent brings the sides back out to the blade tips.
    const Shape top = disc(rotor->radius * 1.02f, 16).scaled(handedness);
    addSurfaces(model.blades, {{(head + rotor->bladeSet()).scaled(handedness), trimMaterial()}});
    // The head is in both sets, so the hub stays visible when the blades give way to the blur.
    addSurfaces(model.blur, {{head, trimMaterial()}, {top.twoSided(), rotor->blur()}});
    return model;
}

RotorModel addTailRotor(Object& body, const Airframe& frame) {
    const std::optional<Rotor>& rotor = frame.tailRotor;
    // A quarter turn points the spindle's x axis along the helicopter instead of across it, so a
    // pushing rotor still spins about its own x.
    const Quat aim = fromHeading(frame.tailRotorPushes ? 90 : 0);
    const RotorModel model = addSpindle(body, "TailRotor", {rotor ? rotor->hub : Vec3(0), aim});
    if (!rotor) return model;
    // The blades and blur have the mount's rotation undone, so their shapes must be turned by the
    // same aim to match the axis.
    const Pose aimed{.rotation = aim};
    addSurfaces(model.blades, {{rotor->sideways().placed(aimed), trimMaterial()}});
    addSurfaces(model.blur, {{rotor->sidewaysHub().placed(aimed), trimMaterial()},
                             {rotor->sidewaysDisc().placed(aimed), rotor->blur()}});
    return model;
}

}  // namespace

const Airframe& airframeOf(int number) {
    static std::map<int, Airframe> made;
    // An unknown number throws before an entry is made. References returned earlier stay valid,
    // because adding to a std::map does not move its elements.
    if (!made.contains(number)) made[number] = helicopterType(number).airframe();
    return made[number];
}

HelicopterModel addHelicopterModel(Object& pivot, int number, Color paint) {
    const Airframe& frame = airframeOf(number);
    // Lowered by the rest height, so that y = 0 of the airframe is the ground when the pivot is
    // 0.9 above it.
    Object& body = pivot.addChild("Model", {{0, -helicopterRestHeight, 0}});
    const HelicopterModel model{.body = body,
                                .tailplane = body.addChild("Tailplane"),
                                .mainRotor = addMainRotor(body, frame.mainRotor, false),
                                .secondRotor = addMainRotor(body, frame.secondRotor, true),
                                .tailRotor = addTailRotor(body, frame),
                                .paint = makeMaterial({.color = paint, .gloss = paintGloss})};
    const Material letters{.blending = Blending::cutOut, .texture = frame.glyphs};
    // The hull wears the same material that the model returns as its paint. The tailplane is a
    // separate object with its own mesh, so that it can come off alone.
    addSurfaces(body, {{frame.paint, model.paint},
                       {frame.trim, trimMaterial()},
                       {frame.glass, makeMaterial({.gloss = 0.9f})},
                       {frame.canopy, makeMaterial({.blending = Blending::alpha, .gloss = 1})},
                       {frame.lamps, makeMaterial({.shading = Shading::unlit})},
                       {frame.lettering, makeMaterial(letters)}});
    addSurfaces(model.tailplane, {{frame.tailplane, trimMaterial()}});
    return model;
}

HelicopterModel addIdlingHelicopter(Object& pivot, int number, Color paint) {
    const HelicopterModel model = addHelicopterModel(pivot, number, paint);
    auto& rotors = pivot.add<RotateHeliMenu>();
    // One component turns all three spindles. The tail rotor is second here and the second main
    // rotor third, unlike in HelicopterModel.
    rotors.transform1 = model.mainRotor.spindle;
    rotors.transform2 = model.tailRotor.spindle;
    rotors.transform3 = model.secondRotor.spindle;
    rotors.xRot = true;
    return model;
}

HelicopterModel addAirborneHelicopter(Object& pivot, int number, Color paint) {
    const HelicopterModel model = addHelicopterModel(pivot, number, paint);
    // Reverses the state that addSpindle() leaves, in which the blades show and the blur is off.
    for (const RotorModel& rotor : {model.mainRotor, model.secondRotor, model.tailRotor}) {
        rotor.blades.setActive(false);
        rotor.blur.setActive(true);
    }
    // Both get the same positive speed. The second turns the other way because its mount is upside
    // down.
    for (const RotorModel& rotor : {model.mainRotor, model.secondRotor})
        rotor.spindle.add<HeliRotateY>(fullRotorSpeed);
    // At 2200, twice as fast as the main rotors.
    model.tailRotor.spindle.add<HeliRotateX>(2 * fullRotorSpeed);
    if (const auto lights = airframeOf(number).policeLights) {
        addPoliceLights(pivot,
                        {.rightLamp = model.body.localPose().toWorld(*lights), .startsOn = true});
    }
    return model;
}

}  // namespace content
