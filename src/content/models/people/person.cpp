/*
 * Builds the shapes of a jointed figure and hangs them in a tree of objects, so that turning one
 * joint carries what hangs below it. addPerson makes the figure and its trunk first, then hangs
 * the head and both sets of limbs on the trunk, and last gives the outer object its Animator. The
 * part names chosen here, such as "LeftForearm", are the ones the clips' tracks use, so a rename
 * has to be made in both places.
 */
#include "content/models/people/person.h"

#include "content/models/kit/solids.h"
#include "content/palette.h"
#include "engine/render/mesh_view.h"

namespace content {
namespace {

constexpr float visibleDistance = 300;
constexpr float hipHeight = 0.94f, thighLength = 0.44f, shinLength = 0.44f;
constexpr float shoulderHeight = 0.5f, upperArmLength = 0.29f, forearmLength = 0.27f;

// It hangs from the origin, with rounded ends.
Shape limb(float length, float topRadius, float bottomRadius) {
    // The outline runs from bottom to top, and its first and last points have no radius, which
    // closes the ends.
    return lathed({{0, -length - bottomRadius * 0.7f},
                   {bottomRadius, -length},
                   {topRadius, 0},
                   {0, topRadius * 0.8f}},
                  6);
}

Shape torso(const Outfit& outfit) {
    const Shape hips =
        lathed({{0, -0.1f}, {0.17f, -0.06f}, {0.18f, 0.08f}}, 8).painted(outfit.trousers);
    const Shape chest =
        lathed({{0.19f, 0.06f}, {0.17f, 0.22f}, {0.22f, 0.44f}, {0.16f, 0.56f}, {0, 0.59f}}, 8);
    // The chest is flattened before the rucksack is added, so the rucksack keeps its full depth.
    Shape shape = (hips + chest.painted(outfit.top)).scaled({1, 1, 0.68f});
    if (outfit.hasRucksack)
        shape +=
            bevelledBox({0.32f, 0.44f, 0.2f}, 0.05f).at({0, 0.34f, -0.22f}).painted(palette::teal);
    return shape;
}

Shape head(const Outfit& outfit) {
    const Shape eye =
        ball(0.02f, 4).at({0.052f, 0.02f, 0.128f}).withMirror().painted(palette::black);
    const Shape nose = ball(0.026f, 4).at({0, -0.02f, 0.14f});
    // Larger than the skull but set up and back, so its front ends at 0.12 while the face reaches
    // 0.138.
    Shape hair = ball(0.15f, 8).at({0, 0.04f, -0.03f});
    if (outfit.hasLongHair)
        hair += limb(0.26f, 0.13f, 0.08f).scaled({1.1f, 1, 0.6f}).at({0, 0, -0.1f});
    return ((ball(0.138f, 8) + nose).painted(outfit.skin) + eye + hair.painted(outfit.hair))
        .at({0, 0.14f, 0});
}

Object& addPart(Object& parent, std::string name, Vec3 joint, Shape shape) {
    // One material serves all parts, as the colours are painted into the shapes.
    static const SharedMaterial cloth = makeMaterial({.glow = {0.08f, 0.08f, 0.08f}});
    Object& part = parent.addChild(std::move(name), {joint});
    part.add<MeshView>(
        {.surfaces = {{share(std::move(shape)), cloth}}, .visibleDistance = visibleDistance});
    return part;
}

// x is -1 or 1 and mirrors the joints, so the shoulders lie at -0.25 and 0.25.
void addLimbs(Object& trunk, const Outfit& outfit, const std::string& side, float x) {
    const Shape hand = ball(0.055f, 6).at({0, -forearmLength - 0.04f, 0});
    Object& arm = addPart(trunk, side + "Arm", {x * 0.25f, shoulderHeight, 0},
                          limb(upperArmLength, 0.068f, 0.055f).painted(outfit.top));
    addPart(arm, side + "Forearm", {0, -upperArmLength, 0},
            (limb(forearmLength, 0.05f, 0.038f) + hand).painted(outfit.skin));

    const Shape shoe =
        ball(0.07f, 6).scaled({1, 0.8f, 2}).at({0, -shinLength, 0.05f}).painted(palette::bark);
    Object& leg = addPart(trunk, side + "Leg", {x * 0.095f, 0, 0},
                          limb(thighLength, 0.095f, 0.072f).painted(outfit.trousers));
    addPart(leg, side + "Shin", {0, -thighLength, 0},
            limb(shinLength, 0.07f, 0.052f).painted(outfit.trousers) + shoe);
}

}  // namespace

Outfit castawayOutfit() {
    return {.skin = Color::hex(0xe9b58c),
            .hair = Color::hex(0x7a3a1c),
            .top = palette::yellow,
            .trousers = palette::blue,
            .hasLongHair = true};
}

Outfit climberOutfit() {
    return {.skin = Color::hex(0xc98f66),
            .hair = palette::black,
            .top = palette::red,
            .trousers = palette::navy,
            .hasRucksack = true};
}

Object& addPerson(Object& person, const Outfit& outfit) {
    Object& figure = person.addChild("Figure");
    Object& trunk = addPart(figure, "Trunk", {0, hipHeight, 0}, torso(outfit));
    addPart(trunk, "Head", {0, 0.58f, 0}, head(outfit));
    addLimbs(trunk, outfit, "Left", -1);
    addLimbs(trunk, outfit, "Right", 1);
    // The Animator sits on the outer object while the clips move "Figure" below it, which leaves
    // the person's own position to the caller.
    person.add<Animator>(personAnimation());
    return figure;
}

}  // namespace content
