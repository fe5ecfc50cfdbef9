// The trainer: a glass bubble, a bare engine and a tail of open tubing.
#include "content/helicopters/airframes/airframes.h"
#include "content/helicopters/kit/fittings.h"

namespace content::airframes {
namespace {

void addBubble(Airframe& frame) {
    // One ball supplies the tub, the back and the glass, so the pieces meet on the same curve. The
    // turn lays its poles along z before it is stretched.
    const Shape bubble =
        ball(1, 18).turned({90, 0, 0}).scaled({0.92f, 0.95f, 1.15f}).at({0, 1.5f, 1.2f});
    const Figure tub{{3, 1.15f}, {3, 0}, {0, 0}, {0, 1.0f}};
    const Figure back = rectangle({0.55f, 0}, {-1, 3});
    // Two-sided, since the inside of the shell can be seen through the canopy.
    frame.paint += (patch(bubble, tub) + patch(bubble, back)).twoSided();
    // At z 0.55 the tub's edge is at about 1.03 and the glass starts at 1.02, so they overlap
    // slightly instead of leaving a slit. The white strokes below cover the seams.
    frame.canopy += patch(bubble, {{3, 1.15f}, {0.55f, 1.02f}, {0.55f, 3}, {3, 3}})
                        .painted(palette::horizon.withAlpha(0.3f));
    frame.stripe(bubble, stroke({3, 1.15f}, {0.5f, 1.025f}, 0.07f), palette::white, 2);
    frame.stripe(bubble, stroke({0.55f, 1}, {0.55f, 3}, 0.07f), palette::white, 2);
    frame.stripe(bubble, stroke({1.75f, 1.1f}, {1.3f, 3}, 0.04f), palette::white, 2);
    frame.letter(bubble, "02", {1.1f, 0.86f}, 0.26f, palette::white);

    frame.trim += (box({1.3f, 0.75f, 0.14f}).at({0, 1.4f, 0.62f}) +
                   box({1.3f, 0.14f, 0.6f}).at({0, 1.02f, 0.9f}))
                      .painted(palette::wood);
    frame.trim +=
        box({0.34f, 0.6f, 0.22f}).turned({-15, 0, 0}).at({0, 1.15f, 1.8f}).painted(palette::black);
    frame.trim += pilot({0.33f, 1.08f, 0.85f}, palette::orange);
}

void addEngine(Airframe& frame) {
    frame.trim +=
        bevelledBox({0.6f, 0.7f, 0.8f}, 0.1f).at({0, 1.2f, -0.3f}).painted(palette::gunmetal);
    // Three cylinders on each side, at z -0.55, -0.31 and -0.07.
    frame.trim += box({0.22f, 0.26f, 0.17f})
                      .at({0.38f, 1.25f, -0.55f})
                      .inRow(3, {0, 0, 0.24f})
                      .withMirror()
                      .painted(palette::silver);
    frame.trim += cone(0.2f, 0.09f, 1.2f, 8).at({0, 2.1f, -0.1f}).painted(palette::steel);
    frame.trim += pipe({0.35f, 0.95f, -0.4f}, {0.5f, 0.85f, -1.2f}, 0.06f).withMirror();
    const Shape tanks = pod({0.48f, 2.08f, 0.3f}, 1.3f, 0.28f, 10).withMirror();
    frame.paint += tanks;
    frame.stripe(tanks, rectangle({-0.25f, 1}, {-0.4f, 3}), palette::white);
}

// Three long tubes that meet at the tail, braced in a zigzag.
Shape lattice() {
    constexpr int bays = 7;
    // Both functions take a place along the tail, from 0 at the cabin to 7 at the end. It is a
    // float so that a joint can also lie halfway along a bay.
    const auto upper = [](float bay) {
        return lerp(Vec3(0.4f, 1.75f, 0.1f), {0.05f, 1.8f, -4.7f}, bay / bays);
    };
    const auto lower = [](float bay) {
        return lerp(Vec3(0, 0.7f, 0.1f), {0, 1.65f, -4.7f}, bay / bays);
    };
    Shape side = beam(upper(0), upper(bays), 0.06f);
    for (float bay = 0; bay < bays; ++bay) {
        // Lower joints lie at whole bays and upper ones at halves, which makes the zigzag: the
        // first bay goes from lower 0 up to upper 0.5 and down to lower 1. The third beam runs to
        // x = 0, so its mirror image completes a crossbar between the upper tubes.
        side += beam(lower(bay), upper(bay + 0.5f), 0.04f) +
                beam(upper(bay + 0.5f), lower(bay + 1), 0.04f) +
                beam(upper(bay + 0.5f), upper(bay + 0.5f) * Vec3(0, 1, 1), 0.04f);
    }
    // The lower tube lies on the centre line, so it is added after the mirroring and is not
    // doubled.
    return side.withMirror() + beam(lower(0), lower(bays), 0.06f);
}

void addTail(Airframe& frame) {
    frame.trim += lattice().painted(palette::white);
    frame.paint += wing({{{0, 1.75f, -3.9f}, 0.85f, 0.07f}, {{0, 1.0f, -4.45f}, 0.35f, 0.05f}});
    frame.paint += tube({{0, 1.75f, -4.5f}, {0, 2.1f, -5.05f}}, 0.08f);
    // A guard that bends round the tail rotor. Behind the hub it stands at z -6.0, while the
    // blades reach only to -5.05 - 0.62 = -5.67.
    frame.trim +=
        tube(rounded({{0, 1.05f, -4.7f}, {0, 1.0f, -5.7f}, {0, 2.1f, -6.0f}, {0, 2.7f, -5.6f}}),
             0.025f, 4)
            .painted(palette::red);
    frame.tailplane = stabiliser({.tip = {0.85f, 1.85f, -3.3f},
                                  .chord = 0.35f,
                                  .color = palette::yellow,
                                  .plateHeight = 0.35f});
    frame.navigationLights({0.88f, 1.85f, -3.45f});
}

}  // namespace

Airframe dewdrop() {
    // The skids are the first of the trim, so the steps below must add to it and not assign.
    Airframe frame{
        .trim = skids({.halfTrack = 1, .front = 1.8f, .back = -0.9f, .color = palette::silver}),
        .mainRotor = {.hub = {0, 2.95f, -0.1f},
                      .radius = 4.1f,
                      .blades = 2,
                      .chord = 0.32f,
                      .tips = palette::red},
        .tailRotor = {
            {.hub = {0.16f, 2.1f, -5.05f}, .radius = 0.62f, .blades = 2, .chord = 0.13f}}};
    addBubble(frame);
    addEngine(frame);
    addTail(frame);
    return frame;
}

}  // namespace content::airframes
