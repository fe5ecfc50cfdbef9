// The heavy gunship: two bubbles above a hooked nose, a hunched back and drooping wings.
#include "content/helicopters/airframes/airframes.h"
#include "content/helicopters/kit/fittings.h"

namespace content::airframes {
namespace {

// Darker patches of whatever the paint is.
void addCamouflage(Airframe& frame, const Shape& skin) {
    // Slanted outlines seen from the side, as z and height. Some run past the hull's edges, so
    // that the patch goes right over the back.
    const Figure blotches[] = {{{1.6f, 0.9f}, {0.9f, 0.9f}, {0.2f, 2.6f}, {1.1f, 2.6f}},
                               {{-1.0f, 0.9f}, {-2.2f, 0.9f}, {-1.9f, 3}, {-1.4f, 3}},
                               {{-3.3f, 1}, {-3.8f, 1}, {-4.7f, 3}, {-3.7f, 3}}};
    // White shaded to 0.55 stays a neutral grey, which darkens the paint without giving it a hue
    // of its own.
    for (const Figure& blotch : blotches)
        frame.paint += patch(skin, blotch).painted(colors::white.shaded(0.55f));
}

void addFuselage(Airframe& frame) {
    const Shape skin = hull({{4.3f, 0.72f, 0.72f, 0},
                             {4.1f, 0.68f, 1.25f, 0.26f},
                             {3.1f, 0.6f, 1.6f, 0.6f, 3},
                             {1.0f, 0.48f, 2.25f, 0.86f, 3},
                             {-1.4f, 0.55f, 2.3f, 0.84f, 3},
                             {-2.9f, 1.35f, 2.2f, 0.38f},
                             {-6.2f, 1.85f, 2.2f, 0.13f, 2}},
                            {.sides = 16});
    frame.paint += skin;
    addCamouflage(frame, skin);
    // The outline starts at 4.4, ahead of the nose at 4.3, so the whole tip is covered.
    frame.stripe(skin, {{4.4f, 0}, {4.4f, 2}, {3.85f, 2}, {3.55f, 0}}, palette::gunmetal);
    frame.window(skin, rectangle({1.1f, 1.35f}, {0.7f, 1.72f}), 0);
    frame.letter(skin, "11", {-2.4f, 1.68f}, 0.5f, palette::white);
}

// Used for both cockpits. The rear bubble sits 0.48 higher and 1.1 further back than the front
// one.
void addBubble(Airframe& frame, Vec3 centre) {
    const Shape bubble = ball(0.5f, 10).turned({90, 0, 0}).scaled({0.95f, 1.05f, 1.55f}).at(centre);
    // The colour follows the way the surface faces: navy where it is upright, bright glass where
    // it looks straight up.
    frame.glass += bubble.painted([&](const Vertex& vertex) {
        return lerp(palette::navy, palette::glass.shaded(1.35f), vertex.normal.y);
    });
    // The frame is measured from the bubble's centre and so moves with it: for the front bubble it
    // leans from z 3.45 to 3.3. Its heights of 0 and 3 lie beyond the bubble, so it crosses it
    // fully.
    frame.stripe(bubble, stroke({centre.z + 0.35f, 0}, {centre.z + 0.2f, 3}, 0.06f),
                 palette::black);
}

void addEngines(Airframe& frame) {
    // The hump's underside, at about 2.0, is sunk below the hull's back at 2.2 to 2.3, so no gap
    // shows between them.
    frame.paint += hull({{1.0f, 2.1f, 2.6f, 0.2f},
                         {-0.2f, 2.0f, 3.05f, 0.5f},
                         {-1.5f, 2.0f, 2.9f, 0.5f},
                         {-3.0f, 2.0f, 2.25f, 0.1f}},
                        {.sides = 8});
    addEnginePair(frame, {0.48f, 2.5f, 1.35f}, 2.4f, 0.37f);
}

void addWeapons(Airframe& frame) {
    // The first wing drops from 1.85 at the root to 1.35 at the tip. The second is the plate that
    // hangs from that tip down to 0.85.
    frame.paint +=
        (wing({{{0.6f, 1.85f, -0.1f}, 1.2f, 0.22f}, {{2.55f, 1.35f, -0.45f}, 0.75f, 0.12f}}) +
         wing({{{2.52f, 1.4f, -0.45f}, 0.75f, 0.1f}, {{2.55f, 0.85f, -0.5f}, 0.6f, 0.08f}}))
            .withMirror();
    // Everything here is mirrored, so the one pipe becomes a pair of barrels 0.14 apart. The ball
    // they come out of is on the centre line and is added on its own.
    frame.trim += (rocketPod({1.35f, 1.3f, 0.15f}, 1.3f, 0.26f) +
                   rocketPod({1.98f, 1.14f, 0.05f}, 1.3f, 0.26f) +
                   pod({2.55f, 0.8f, 0.1f}, 1.5f, 0.08f, 5).painted(palette::white) +
                   pipe({0.07f, 0.48f, 3.3f}, {0.07f, 0.42f, 4.3f}, 0.04f, palette::black))
                      .withMirror();
    frame.trim += ball(0.26f, 6).at({0, 0.56f, 3.3f}).painted(palette::gunmetal);
    frame.navigationLights({2.58f, 1.36f, -0.7f});
}

}  // namespace

Airframe ironbeak() {
    // Only the main wheels are mirrored; the nose wheel at x 0 joins after that. The tail rotor's
    // hub is 0.2 to the side, clear of the fin, whose half thickness is at most 0.11.
    Airframe frame{
        .paint = wing({{{0, 1.95f, -5.3f}, 1.1f, 0.22f}, {{0, 3.5f, -6.35f}, 0.6f, 0.12f}}),
        .trim = wheel({1.15f, -1.3f}, 0.32f, {0.65f, 0.9f, -0.9f}).withMirror() +
                wheel({0, 2.3f}, 0.24f, {0, 0.7f, 2.2f}),
        .tailplane = stabiliser({.tip = {1.3f, 2.0f, -5.1f}, .color = palette::gunmetal}),
        .mainRotor = {.hub = {0, 3.45f, -0.3f},
                      .radius = 5.2f,
                      .blades = 5,
                      .chord = 0.36f,
                      .tips = palette::red},
        .tailRotor = {{.hub = {-0.2f, 3.25f, -6.5f},
                       .radius = 0.95f,
                       .blades = 3,
                       .chord = 0.2f,
                       .tips = palette::red}}};
    addFuselage(frame);
    addBubble(frame, {0, 1.5f, 3.1f});
    addBubble(frame, {0, 1.98f, 2.0f});
    addEngines(frame);
    addWeapons(frame);
    return frame;
}

}  // namespace content::airframes
