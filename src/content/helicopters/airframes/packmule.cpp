// The old tandem: a fuselage bent like a banana, on stilts, with twin fins.
#include "content/helicopters/airframes/airframes.h"
#include "content/helicopters/kit/fittings.h"

namespace content::airframes {
namespace {

void addFuselage(Airframe& frame) {
    // The bend comes from the last three sections: the underside climbs from 0.58 at z -0.5 to 3.1
    // at z -4.5, while the top rises from 2.35 to about 3.5.
    const Shape skin = hull({{4.5f, 1.5f, 1.5f, 0},
                             {4.35f, 1.05f, 1.98f, 0.42f, 2},
                             {3.6f, 0.72f, 2.55f, 0.8f},
                             {2.2f, 0.6f, 2.45f, 0.86f},
                             {-0.5f, 0.58f, 2.35f, 0.86f},
                             {-2.4f, 1.45f, 2.85f, 0.64f},
                             {-4.0f, 2.55f, 3.5f, 0.34f},
                             {-4.5f, 3.1f, 3.4f, 0.1f}},
                            {.steps = 3});
    frame.paint += skin;
    // The cream line is two strokes because it turns upward where the belly does. The second
    // starts at z -0.68, 0.02 ahead of the first one's end, so no gap opens at the corner.
    frame.stripe(skin, stroke({3.2f, 1.25f}, {-0.7f, 1.2f}, 0.14f), palette::cream);
    frame.stripe(skin, stroke({-0.68f, 1.2f}, {-2.2f, 1.9f}, 0.14f), palette::cream);
    frame.stripe(skin, {{-2.0f, 1}, {-2.5f, 1}, {-2.75f, 3.5f}, {-2.25f, 3.5f}}, palette::yellow,
                 2);
    frame.windscreen(skin, {{4.6f, 1.25f}, {3.45f, 1.35f}, {3.3f, 2.25f}, {4.6f, 2.25f}},
                     {-0.36f, 0, 0.36f});
    frame.stripe(skin, stroke({4.6f, 1.68f}, {3.38f, 1.72f}, 0.05f), palette::black, 5);
    // Three portholes step back by 0.8 from z 1.3, which puts them at 1.3, 0.5 and -0.3, between
    // the door and the vents.
    frame.portholes(skin, {1.3f, 1.8f}, {-0.8f, 0}, 3, 0.2f);
    frame.door(skin, rectangle({2.8f, 0.95f}, {1.95f, 2.15f}), {2.1f, 1.55f});
    frame.vents(skin, stroke({-1.1f, 1.85f}, {-1.1f, 2.2f}, 0.07f), -0.16f, 3);
    frame.letter(skin, "AIR CARGO", {0.55f, 0.98f}, 0.26f, palette::white);
}

void addPylons(Airframe& frame) {
    // Each pylon starts below the roof line and ends 0.4 under its hub: 2.85 for the front hub at
    // 3.25, and 3.8 for the rear one at 4.2.
    frame.trim += wing({{{0, 2.3f, 3.75f}, 1.9f, 0.75f}, {{0, 2.85f, 3.55f}, 0.9f, 0.5f}})
                      .painted(palette::cream);
    frame.trim += wing({{{0, 2.9f, -2.7f}, 1.7f, 0.55f}, {{0, 3.8f, -3.15f}, 0.9f, 0.45f}})
                      .painted(palette::cream);
    frame.trim += pipe({0.5f, 1.5f, -1.3f}, {0.85f, 1.5f, -1.9f}, 0.12f).withMirror();
    frame.tailplane = stabiliser({.tip = {1.35f, 3.0f, -3.7f},
                                  .chord = 0.75f,
                                  .color = palette::cream,
                                  .plateHeight = 1.25f,
                                  .plateColor = palette::yellow});
    frame.navigationLights({1.39f, 3, -3.95f});
}

Shape stilts() {
    const Vec3 axle(1.6f, 0.34f, -1.0f);
    const Shape braces =
        beam(axle, {0.4f, 0.75f, -0.2f}, 0.06f) + beam(axle, {0.3f, 1.1f, -1.5f}, 0.06f);
    // The wheel takes its place from the axle's x and z and its size from the axle's height, 0.34,
    // so the braces and the wheel stay joined when the axle moves. The nose wheel is on the
    // centreline and so stays out of the mirror.
    return (wheel(onMap(axle), axle.y, {0.7f, 1.8f, -1.0f}) + braces.painted(palette::steel))
               .withMirror() +
           wheel({0, 3.2f}, 0.27f, {0, 0.9f, 3.1f});
}

}  // namespace

Airframe packmule() {
    // The hubs are 6.7 apart in z but the two radii add up to 8.2, so the discs overlap by 1.5.
    // The rear hub is 0.95 higher, which keeps the blades apart. There is no tail rotor, so
    // nothing here may dereference it.
    Airframe frame{
        .trim = stilts(),
        .mainRotor = {.hub = {0, 3.25f, 3.2f}, .radius = 4.1f, .blades = 3, .chord = 0.32f},
        .secondRotor = {{.hub = {0, 4.2f, -3.5f}, .radius = 4.1f, .blades = 3, .chord = 0.32f}}};
    addFuselage(frame);
    addPylons(frame);
    return frame;
}

}  // namespace content::airframes
