/*
 * Makes the parts that are bolted onto a hull: landing gear, engines, tail surfaces, pods, a pilot
 * and aerials. Round parts are drawn as a profile about the y axis and then laid in their
 * direction, and paired parts are modelled on one side and mirrored. Most functions return a
 * coloured shape for the caller to place in an airframe, while the engine pair and the camera ball
 * add to the airframe directly.
 */
#include "content/helicopters/kit/fittings.h"

namespace content {
namespace {

// Lays a lathed shape from one point toward another.
Shape aimed(const Shape& upright, Vec3 from, Vec3 to) {
    // The quarter turn lays the shape's y axis along z, and facing() then points z at the target.
    // The profile's y = 0 lands on the first point. The points must differ, since their difference
    // is the direction.
    return upright.turned({90, 0, 0}).placed({from, facing(to - from)});
}

}  // namespace

Shape skids(const Skids& size) {
    constexpr float radius = 0.06f;
    const float x = size.halfTrack;
    // The runner's centre line is one radius up, so its underside rests on y = 0. The last two
    // points curl the front upward.
    Shape side = tube({{x, radius, size.back},
                       {x, radius, size.front},
                       {x, 0.13f, size.front + 0.25f},
                       {x, 0.3f, size.front + 0.45f}},
                      radius);
    for (const float share : {0.17f, 0.82f}) {
        const float z = lerp(size.back, size.front, share);
        // Each strut leans inward as it rises and ends at 1.05 times the belly height, inside the
        // hull, so that no gap shows. With the skid from -1 to 1, the struts stand at z = -0.66
        // and 0.64.
        side += tube({{x, radius, z},
                      {x * 0.93f, size.belly * 0.6f, z},
                      {x * 0.72f, size.belly * 0.9f, z},
                      {x * 0.2f, size.belly * 1.05f, z}},
                     radius * 0.9f, 5);
    }
    return side.withMirror().painted(size.color);
}

Shape wheel(Vec2 place, float radius, Vec3 mount) {
    const float half = radius * 0.42f;
    const Shape tyre = lathed(
        {{0, -half}, {radius * 0.8f, -half}, {radius, 0}, {radius * 0.8f, half}, {0, half}}, 10);
    // Lifted 0.01 off the flat side of the tyre, as two surfaces in the same plane would flicker.
    // The copy scaled by -1 covers the other side.
    const Shape cap = disc(radius * 0.48f, 8).at({0, half + 0.01f, 0}).painted(palette::silver);
    // The axle is one radius above the ground, so the tyre just touches it.
    const Vec3 axle = atHeight(place, radius);
    return (tyre.painted(palette::rubber) + cap + cap.scaled({1, -1, 1}))
               .turned({0, 0, 90})
               .at(axle) +
           beam(axle, mount, radius * 0.38f).painted(palette::steel);
}

Shape pipe(Vec3 from, Vec3 to, float radius, Color color) {
    const float length = distance(from, to);
    const float bore = radius * 0.72f;
    const Shape wall =
        lathed({{0, 0}, {radius, 0}, {radius, length}, {bore, length}}, 8).painted(color);
    // A black cone sunk into the open end makes the pipe look hollow. With a radius of 0.1, the
    // bore is 0.072 and the cone equally deep.
    const Shape mouth = lathed({{bore, length}, {0, length - bore}}, 8).painted(palette::black);
    return aimed(wall + mouth, from, to);
}

Shape pod(Vec3 nose, float length, float radius, int sides) {
    // The limit keeps the profile in order on a short pod. With length 1 and radius 0.3, the
    // rounding is 0.333 and not 0.48, so the nose ends at 0.333, before the tail starts to narrow
    // at 0.567.
    const float round = std::min(radius * 1.6f, length / 3);
    const Shape upright = lathed({{0, 0},
                                  {radius * 0.65f, round * 0.3f},
                                  {radius, round},
                                  {radius, length - round * 1.3f},
                                  {radius * 0.6f, length - round * 0.3f},
                                  {0, length}},
                                 sides);
    return aimed(upright, nose, nose - worldForward);
}

// The intake is that of the right engine, and the mirror adds the left. The housing takes the
// player's paint, while the lip, mouth and exhaust go to the trim and keep their colours.
void addEnginePair(Airframe& airframe, Vec3 intake, float length, float radius) {
    const Vec3 end = intake - worldForward * length;
    const Shape housing = lathed({{radius * 0.85f, 0},
                                  {radius, length * 0.2f},
                                  {radius, length * 0.7f},
                                  {radius * 0.62f, length}},
                                 10);
    const Shape lip =
        lathed({{radius * 0.65f, 0}, {radius * 0.75f, -0.06f}, {radius * 0.85f, 0}}, 10)
            .painted(palette::silver);
    // The housing is open in front, so this black disc closes it, 0.01 ahead of its edge.
    const Shape mouth = lathed({{0, -0.01f}, {radius * 0.7f, -0.01f}}, 10).painted(palette::black);
    airframe.paint += aimed(housing, intake, end).withMirror();
    // The exhaust starts 0.1 inside the housing and bends outward to the right. Its radius of 0.6
    // fits within the housing's 0.62 at that end.
    airframe.trim += (aimed(lip + mouth, intake, end) +
                      pipe(end + Vec3(0, 0, 0.1f), end + Vec3(0.1f, 0.04f, -0.35f), radius * 0.6f))
                         .withMirror();
}

Shape shroud(const Rotor& rotor, float rim, float halfThickness) {
    // Leaves 0.03 between the blade tips and the ring. The profile ends where it began, which
    // closes the ring's section.
    const float inner = rotor.radius + 0.03f, y = halfThickness;
    return lathed({{inner, y},
                   {inner, -y},
                   {inner + rim * 0.6f, -y * 0.8f},
                   {inner + rim, 0},
                   {inner + rim * 0.6f, y * 0.8f},
                   {inner, y}},
                  14)
        .turned({0, 0, 90})
        .at(rotor.hub);
}

Shape stabiliser(const Stabiliser& size) {
    // The root lies on the centre line at the height of the tip, so the mirrored halves meet
    // there. A positive sweep puts the root ahead of the tip.
    const Vec3 root(0, size.tip.y, size.tip.z + size.sweep);
    Shape half =
        wing({{root, size.chord * 1.3f, 0.09f}, {size.tip, size.chord, 0.06f}}).painted(size.color);
    // A height of 0 means no end plate. Otherwise 0.35 of it is below the tip and 0.65 above, and
    // the plate leans back as it rises.
    if (const float height = size.plateHeight; height > 0) {
        half += wing({{size.tip + Vec3(0, -0.35f, 0.15f) * height, size.chord * 1.1f, 0.06f},
                      {size.tip + Vec3(0, 0.65f, -0.3f) * height, size.chord * 0.75f, 0.05f}})
                    .painted(size.plateColor);
    }
    return half.withMirror();
}

Shape rocketPod(Vec3 front, float length, float radius) {
    // Shifted back by half its length, so the front face is at y = 0, where the warheads start.
    const Shape drum =
        cylinder(radius, length, 8).at({0, -length / 2, 0}).painted(palette::gunmetal);
    // Placed at 0.55 of the radius with a base of 0.3, each warhead stays within 0.85 of it,
    // inside the drum's edge.
    const Shape warhead =
        lathed({{radius * 0.3f, 0}, {0, radius * 0.8f}}, 4).at({radius * 0.55f, 0, 0});
    return aimed(drum + warhead.inRing(5).painted(palette::red), front, front + worldForward);
}

Shape pilot(Vec3 seat, Color suit) {
    const Shape limbs = beam({0.1f, 0.08f, 0}, {0.12f, 0.14f, 0.48f}, 0.15f) +
                        beam({0.22f, 0.5f, 0.02f}, {0.12f, 0.3f, 0.38f}, 0.1f);
    // One arm and one leg are modelled, and the mirror adds the others. Positions are relative to
    // the seat until the end.
    const Shape body =
        ball(0.24f, 8).scaled({1, 1.45f, 0.7f}).at({0, 0.34f, 0}) + limbs.withMirror();
    const Shape helmet = ball(0.16f, 8).at({0, 0.8f, 0.02f});
    // Starts at z = 0.05, so the visor covers the front of the helmet and not its back.
    const Shape visor = patch(helmet, rectangle({0.05f, 0.73f}, {1, 0.86f}));
    return (body.painted(suit) + helmet.painted(palette::white) + visor.painted(palette::black))
        .at(seat);
}

Shape aerial(Vec3 foot, float height) {
    // A negative height gives an aerial that hangs below its foot. The absolute value makes it
    // lean back as well: 0.5 and -0.5 both put the tip 0.3 behind.
    const float lean = std::abs(height) * 0.6f;
    return face({foot, foot + Vec3(0, height, -lean), foot + Vec3(0, height, -lean - 0.07f),
                 foot - Vec3(0, 0, 0.2f)})
        .twoSided()
        .painted(palette::white);
}

void addCameraBall(Airframe& airframe, Vec3 centre, float radius) {
    airframe.trim += ball(radius, 8).at(centre).painted(palette::silver);
    // The lens tube starts at the centre and ends 5 percent beyond the ball, so its dark mouth
    // shows in front: with a radius of 0.2 it sticks out by 0.01.
    airframe.trim +=
        pipe(centre, centre + worldForward * radius * 1.05f, radius * 0.5f, palette::gunmetal);
}

}  // namespace content
