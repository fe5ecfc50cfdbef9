/*
 * Builds roadside and open-country scenery, mostly from struts and blocks. Pieces too thin to be
 * solid go into the clutter, and where a hull goes with them, that is what gets hit. Fences and
 * wires are made one stretch at a time between two given points. The pylon and turbine take their
 * heights from the hook and hub constants, which keeps the wires and blades in line with them.
 */
#include "content/models/buildings/roadside.h"

namespace content {

using namespace palette;

Prop streetLamp() {
    constexpr float height = 7.5f;
    return {
        .clutter = (strut({0, -0.5f, 0}, {0, height, 0}, 0.24f) +
                    strut({0, height, 0}, {0, height + 0.4f, 2}, 0.18f))
                       .painted(gunmetal) +
                   strut({0, height + 0.3f, 1.4f}, {0, height + 0.3f, 2.7f}, 0.55f).painted(cream),
        .hull = block({0.4f, height + 0.6f, 0.4f}, white)};
}

Prop trafficLight() {
    Shape lights = block({0.6f, 1.6f, 0.4f}, black);
    float height = 0.3f;
    // The lights climb from green at 0.3 through yellow at 0.8 to red at 1.3, each 0.02 ahead of
    // the box so that it is not hidden in its front.
    for (const Color color : {green, yellow, red}) {
        lights += sheet({0.36f, 0.36f}).turned({90, 0, 0}).at({0, height, 0.22f}).painted(color);
        height += 0.5f;
    }
    return {
        .clutter = strut({0, 0, 0}, {0, 3.4f, 0}, 0.2f).painted(gunmetal) + lights.at({0, 3.4f, 0}),
        .hull = block({0.6f, 5, 0.45f}, white)};
}

Shape parkedCar(Color paint) {
    const auto taper = [](Vec3 point) {
        // At the cabin's top, 0.6 up, this leaves 0.85 of the width and 0.67 of the length: 1.53
        // by 1.94, just covered by the painted roof of 1.55 by 1.95. The taper counts height from
        // the cabin's own foot, so it has to come before the cabin is lifted onto the body.
        return point * Vec3(1 - 0.25f * point.y, 1, 1 - 0.55f * point.y);
    };
    const Shape cabin = block({1.8f, 0.6f, 2.9f}, glass).warped(taper) +
                        sheet({1.55f, 1.95f}).at({0, 0.62f, 0}).painted(paint);
    const Shape wheel =
        disc(0.38f, 6).turned({0, 0, -90}).at({0.97f, 0.36f, -1.35f}).painted(rubber);
    return block({1.9f, 0.65f, 4.4f}, paint).at({0, 0.28f, 0}) + cabin.at({0, 0.93f, -0.25f}) +
           wheel.inRow(2, {0, 0, 2.7f}).withMirror();
}

Shape parkedLorry(Color cab, Color load) {
    const Shape wheel = disc(0.6f, 6).turned({0, 0, -90}).at({1.28f, 0.55f, -2.4f}).painted(rubber);
    return block({2.5f, 2.6f, 5.4f}, load).at({0, 0.8f, -1.1f}) +
           block({2.4f, 2.2f, 2}, cab).at({0, 0.6f, 2.7f}) +
           block({2.44f, 0.7f, 1.2f}, glass).at({0, 1.85f, 3.13f}) +
           wheel.inRow(2, {0, 0, 5}).withMirror();
}

Prop railFence(Vec3 from, Vec3 to, Color paint) {
    const Vec3 board(0, 0.2f, 0), low(0, 0.45f, 0);
    const Shape rail = face({from, from + board, to + board, to}).at(low).twoSided();
    constexpr Vec2 section{0.3f, 1.35f};
    // Only the first end gets a post, so stretches laid end to end do not double them, and the
    // last one finishes without.
    return {.clutter = (rail.inRow(2, {0, 0.5f, 0}) +
                        strut(from - low, from + Vec3(0, section.y, 0), 0.22f))
                           .painted(paint),
            .hull = wallBetween(from, to, section)};
}

Prop boardFence(Vec3 from, Vec3 to, Color paint) {
    const Vec3 height(0, 2.8f, 0);
    return {.trim = face({from, from + height, to + height, to}).twoSided().painted(paint),
            .clutter = strut(from, from + height * 1.1f, 0.4f).painted(paint.shaded(0.7f))};
}

Prop pylon() {
    const Vec3 hook = pylonHooks[1];
    constexpr float footing = 6, top = 0.5f, sunk = 2;
    // The frame starts 2 below ground, so that much is added to bring its top level with the
    // highest hook, at 28.
    const float height = pylonHooks[2].y + sunk;
    const Shape arm = strut({0, hook.y, 0}, hook, 0.35f) + strut({0, hook.y + 3, 0}, hook, 0.25f);
    // The frame alone would let the helicopter through between its bars.
    const Shape frustum =
        lathed({{footing / std::sqrt(2.0f), 0}, {top / std::sqrt(2.0f), height}}, 4)
            .turned({0, 45, 0});
    return {.trim = (lattice(footing, top, height, 4, 0.4f).at({0, -sunk, 0}) + arm.withMirror())
                        .painted(silver),
            .hull = frustum.at({0, -sunk, 0})};
}

Prop wire(Vec3 from, Vec3 to) {
    constexpr int pieces = 4;
    constexpr float sag = 3.5f;
    // Thicker than it looks, so that a rotor that grazes it is caught, yet thin enough to pass
    // between two wires.
    constexpr float solidThickness = 0.5f;
    // A parabola that hangs 0 at both ends, 2.625 at a quarter and 3.5 in the middle. Neighbouring
    // pieces work out their shared joint from the same fraction, so they meet.
    const auto pointAt = [&](float fraction) {
        return lerp(from, to, fraction) - worldUp * (4 * sag * fraction * (1 - fraction));
    };
    Prop prop;
    for (float piece = 0; piece < pieces; ++piece) {
        const Vec3 start = pointAt(piece / pieces), end = pointAt((piece + 1) / pieces);
        prop.clutter += strut(start, end, 0.16f).painted(gunmetal);
        prop.hull += beam(start, end, solidThickness);
    }
    return prop;
}

Prop turbineTower() {
    return {.body = column(2.2f, 1.2f, turbineHub.y, white) +
                    bevelledBox({3, 3, 8}, 0.7f).at({0, turbineHub.y, -0.4f}).painted(white),
            .trim = column(2.3f, 2.2f, 5, green)};
}

Shape turbineBlades() {
    const Shape blade = lathed({{0.5f, 0}, {1.4f, 5}, {0.55f, 21}}, 4).painted(white) +
                        lathed({{0.55f, 21}, {0, 27}}, 4).painted(red);
    // The blades are flattened while they still stand along y, which leaves them thin along the
    // axis they turn about. They reach 27 from the hub, so at a height of 58 they clear the ground
    // by 31.
    return (blade.scaled({1, 1, 0.35f}).turned({90, 0, 0}).inRing(3) +
            lathed({{1.4f, -1}, {1.2f, 1}, {0, 2.4f}}, 6).painted(white))
        .turned({90, 0, 0});
}

Prop grabCrane() {
    // This has to match the end of the jib: 21 m, tilted 40 degrees from (0, 3, 0.6), reaches
    // about height 19.1 and z = 14.1. If the jib's length, tilt or foot changes, the tip must move
    // too, or the ropes part from it.
    const Vec3 tip(0, 19, 14);
    const Shape jib =
        lattice(1.6f, 0.7f, 21, 6, 0.3f).turned({40, 0, 0}).at({0, 3, 0.6f}).painted(yellow);
    return {
        .body = block({1.2f, 1.4f, 7}, rubber).at({2, 0, 0}).withMirror() +
                block({4.4f, 3, 6}, yellow).at({0, 1.4f, -0.6f}),
        .trim = jib + block({2, 1.4f, 2}, glass).at({1.3f, 2.8f, 1.5f}) +
                cylinder(1.5f, 0.7f, 8).at({0, 10, tip.z}).painted(gunmetal),
        .clutter =
            (strut(tip, {0, 10, tip.z}, 0.15f) + strut(tip, {0, 4.4f, -3}, 0.15f)).painted(black)};
}

}  // namespace content
