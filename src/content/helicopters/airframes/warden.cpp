// The police patrol: a light single on skids, with a camera ball and a searchlight.
#include "content/helicopters/airframes/airframes.h"
#include "content/helicopters/kit/fittings.h"

namespace content::airframes {
namespace {

void addCabin(Airframe& frame) {
    const Shape skin = hull({{2.75f, 1.0f, 1.0f, 0},
                             {2.6f, 0.78f, 1.26f, 0.32f},
                             {2.0f, 0.58f, 1.66f, 0.68f},
                             {1.15f, 0.52f, 2.18f, 0.85f, 2.9f},
                             {-0.7f, 0.55f, 2.2f, 0.85f, 3},
                             {-1.7f, 0.98f, 2.1f, 0.56f},
                             {-2.5f, 1.45f, 2.0f, 0.27f, 2},
                             {-5.6f, 1.78f, 2.02f, 0.11f, 2}},
                            {.sides = 20, .taper = 0.14f});
    frame.paint += skin;
    frame.stripe(skin, {{3, 1.2f}, {3, 0}, {-0.9f, 0}, {-2.3f, 1.2f}}, palette::white);
    // The gold line starts at 1.2, exactly where the white area below it ends, and both stop at z
    // -2.3. Keep the shared edge equal or a strip of the base paint shows through.
    frame.stripe(skin, rectangle({3, 1.2f}, {-2.3f, 1.28f}), palette::gold);
    frame.stripe(skin, {{-4.2f, 1}, {-3.9f, 1}, {-4.3f, 2.4f}, {-4.6f, 2.4f}}, palette::white);
    frame.windscreen(skin, {{2.32f, 1.38f}, {1.55f, 1.36f}, {1.15f, 2.3f}, {2.32f, 2.3f}});
    frame.window(skin, {{1.38f, 1.38f}, {0.42f, 1.38f}, {0.42f, 1.98f}, {1.12f, 1.98f}});
    frame.window(skin, {{0.2f, 1.38f}, {-0.8f, 1.44f}, {-0.62f, 1.98f}, {0.2f, 1.98f}});
    // The door line at z 0.31 is midway between the windows, whose facing edges are at 0.42 and
    // 0.2.
    frame.stripe(skin, stroke({0.31f, 1.28f}, {0.31f, 2.08f}, 0.025f), palette::black);
    frame.letter(skin, "POLICE", {0.35f, 0.98f}, 0.4f, palette::navy);
}

void addEngine(Airframe& frame) {
    const Shape cowling = hull({{1.0f, 2.15f, 2.15f, 0},
                                {0.7f, 2.0f, 2.42f, 0.32f},
                                {0, 1.9f, 2.62f, 0.48f, 3},
                                {-1.3f, 1.85f, 2.56f, 0.46f, 3},
                                {-2.1f, 1.85f, 2.25f, 0.2f}},
                               {.sides = 12});
    // The cowling is painted white, so it goes into trim, unlike the cabin skin, which goes into
    // paint without a colour.
    frame.trim += cowling.painted(palette::white);
    // Five slots step back by 0.14 from z -0.4, which puts the last one at z -0.96.
    frame.vents(cowling, stroke({-0.4f, 2.27f}, {-0.48f, 2.47f}, 0.06f), -0.14f, 5);
    frame.trim += patch(cowling, rectangle({1, -0.12f}, {-2.2f, 0.12f}), SeenFrom::above)
                      .painted(palette::gold);
    frame.trim += pipe({0, 2.15f, -1.8f}, {0, 2.3f, -2.45f}, 0.16f);
}

void addTail(Airframe& frame) {
    const Shape fin = wing({{{0, 1.9f, -4.95f}, 0.8f, 0.14f}, {{0, 3.15f, -5.65f}, 0.42f, 0.07f}});
    frame.paint += fin + wing({{{0, 1.9f, -5.05f}, 0.65f}, {{0, 1.15f, -5.5f}, 0.32f, 0.06f}});
    // White covers the fin from 2.8 to beyond its tip at 3.15, and the gold band below ends at the
    // same 2.8, so the two touch without a gap.
    frame.stripe(fin, rectangle({-5, 2.8f}, {-7, 3.2f}), palette::white);
    frame.stripe(fin, rectangle({-5, 2.7f}, {-7, 2.8f}), palette::gold);
    frame.tailplane =
        stabiliser({.tip = {1.1f, 1.8f, -3.3f}, .plateHeight = 0.6f, .plateColor = palette::gold});
    frame.navigationLights({1.14f, 1.8f, -3.45f});
    frame.lamp({0, 3.16f, -5.82f}, palette::red);
}

void addPoliceGear(Airframe& frame) {
    addCameraBall(frame, {0, 0.45f, 2.05f}, 0.2f);
    frame.trim += pipe({-0.72f, 0.48f, -0.95f}, {-0.72f, 0.4f, -0.55f}, 0.17f, palette::black);
    // The lamp lies on the pipe's own axis: at z -0.6 the pipe has sloped down to 0.41. That is
    // 0.05 inside the open end, so the housing surrounds the light. Move both together.
    frame.lamp({-0.72f, 0.41f, -0.6f}, palette::sunlight, 0.12f);
    frame.trim += aerial({0, 1.98f, -2.9f}, 0.35f);
    // Must be set before the lenses are built, because they are placed by dereferencing it.
    frame.policeLights = {0.42f, 2.3f, 0.95f};
    frame.trim += box({1.2f, 0.2f, 0.2f}).at({0, 2.14f, 0.95f}).painted(palette::gunmetal);
    // The lens spans x 0.24 to 0.6, so it ends level with the bar, which is 1.2 wide.
    const Shape lens = bevelledBox({0.36f, 0.13f, 0.17f}, 0.04f).at(*frame.policeLights);
    // A negative x scale puts the second lens at x -0.42. It is done by hand, not with withMirror,
    // because the two sides need different colours. The scaling has to come after the lens is
    // placed, or the offset would not be flipped.
    frame.lamps +=
        lens.painted(palette::blue.shaded(1.2f)) + lens.scaled({-1, 1, 1}).painted(palette::red);
}

}  // namespace

Airframe warden() {
    // The skids use their default measurements. The position of the police lights is left for
    // addPoliceGear to fill in.
    Airframe frame{
        .trim = skids({}),
        .mainRotor = {.hub = {0, 3.0f, 0}, .radius = 4.4f},
        .tailRotor = {
            {.hub = {-0.22f, 1.95f, -5.45f}, .radius = 0.75f, .blades = 2, .chord = 0.15f}}};
    addCabin(frame);
    addEngine(frame);
    addTail(frame);
    addPoliceGear(frame);
    return frame;
}

}  // namespace content::airframes
