// The light gunship: as narrow as a fish, with two seats in line, stub wings and a grin.
#include "content/helicopters/airframes/airframes.h"
#include "content/helicopters/kit/fittings.h"

namespace content::airframes {
namespace {

void addGrin(Airframe& frame, const Shape& skin) {
    frame.stripe(skin, {{3.7f, 0.98f}, {2.1f, 1.14f}, {2.6f, 0.78f}, {3.7f, 0.72f}},
                 palette::red.shaded(0.7f));
    // Draws five teeth, at z 3.3, 3.08, 2.86, 2.64 and 2.42; the next step, 2.2, ends the loop.
    for (float z = 3.3f; z > 2.4f; z -= 0.22f) {
        // The gum follows the mouth's upper edge, which rises 0.16 over 1.6, or 0.1 per unit. At z
        // 3.3 it is 1.02. The 0.022 in the tooth's second corner is that slope times the 0.22
        // width, so each tooth meets the next. A new mouth line needs both numbers changed.
        const float gum = 0.98f + (3.7f - z) * 0.1f;
        frame.stripe(skin, {{z, gum}, {z - 0.22f, gum + 0.022f}, {z - 0.11f, gum - 0.18f}},
                     palette::white, 2);
    }
    frame.stripe(skin, {{3.05f, 1.2f}, {2.7f, 1.2f}, {2.68f, 1.34f}}, palette::white);
}

void addFuselage(Airframe& frame) {
    const Shape skin = hull({{3.7f, 1.05f, 1.05f, 0},
                             {3.5f, 0.85f, 1.25f, 0.2f},
                             {2.6f, 0.62f, 1.5f, 0.46f, 3},
                             {0.6f, 0.52f, 1.85f, 0.54f, 3.5f},
                             {-1.4f, 0.6f, 1.85f, 0.5f, 3},
                             {-2.8f, 1.0f, 1.72f, 0.27f},
                             {-5.8f, 1.35f, 1.68f, 0.1f, 2}},
                            {.sides = 12});
    frame.paint += skin;
    // The grin is drawn on the hull itself, so it takes the same shape that was just added to
    // paint.
    addGrin(frame, skin);
    frame.stripe(skin, rectangle({-4.3f, 1}, {-4.55f, 2}), palette::yellow);
    frame.letter(skin, "T-06", {-2.5f, 1.36f}, 0.36f, palette::white);
}

void addCockpit(Airframe& frame) {
    // The hood's underside stays below the fuselage top, so it rises out of the skin. The roof
    // climbs from 2.36 to 2.62 between z 0.9 and 0.2, behind the two windows, whose facing edges
    // keep a post of 0.08 between them.
    const Shape hood = hull({{2.75f, 1.35f, 1.45f, 0.15f},
                             {2.2f, 1.2f, 1.98f, 0.4f, 3},
                             {0.9f, 1.3f, 2.36f, 0.44f, 3},
                             {0.2f, 1.4f, 2.62f, 0.42f, 3},
                             {-1.0f, 1.4f, 2.58f, 0.4f, 3},
                             {-2.3f, 1.5f, 2.1f, 0.24f}},
                            {.sides = 12, .taper = 0.2f});
    frame.paint += hood;
    frame.window(hood, {{2.7f, 1.5f}, {1.72f, 1.66f}, {1.6f, 2.6f}, {2.7f, 2.6f}}, 0);
    frame.window(hood, {{1.64f, 1.68f}, {0.65f, 1.88f}, {0.75f, 2.6f}, {1.52f, 2.6f}}, 0);
    addEnginePair(frame, {0.52f, 1.98f, 0}, 1.7f, 0.27f);
    frame.trim += pipe({0, 1.85f, -2.1f}, {0, 2.05f, -2.75f}, 0.2f, palette::gunmetal);
}

void addWeapons(Airframe& frame) {
    frame.paint += wing({{{0.4f, 1.25f, 0.35f}, 1.0f, 0.18f}, {{1.75f, 1.2f, 0.1f}, 0.65f, 0.1f}})
                       .withMirror();
    // The pods hang at x 1.05 and 1.6, both inside the wing's tip at 1.75, and 0.2 to 0.28 below
    // the wing. Lower or shorten the wing and they need to move too.
    frame.trim +=
        (rocketPod({1.05f, 0.95f, 0.5f}, 1.2f, 0.22f) + rocketPod({1.6f, 1.0f, 0.35f}, 1.0f, 0.15f))
            .withMirror();
    // The gun is on the centreline, so it is added once, without a mirror. The ball sits at the
    // belly's height near z 2.6, and the barrel starts at the same z and points forward.
    frame.trim += ball(0.24f, 8).at({0, 0.58f, 2.6f}).painted(palette::gunmetal) +
                  pipe({0, 0.5f, 2.6f}, {0, 0.48f, 3.6f}, 0.045f, palette::black);
    frame.navigationLights({1.77f, 1.2f, -0.1f});
}

void addTail(Airframe& frame) {
    const Shape fin = wing({{{0, 1.5f, -4.9f}, 1.0f, 0.18f}, {{0, 2.95f, -5.95f}, 0.55f, 0.1f}});
    frame.paint += fin;
    // The rectangle is longer than the fin in z, so only its heights, 2.1 to 2.3, shape the
    // visible band.
    frame.stripe(fin, rectangle({-5, 2.1f}, {-7, 2.3f}), palette::yellow);
    frame.tailplane =
        stabiliser({.tip = {1.05f, 1.5f, -3.65f}, .sweep = 0.25f, .color = palette::gunmetal});
}

}  // namespace

Airframe thornback() {
    // The tail rotor's hub is off the centreline at x 0.17, beside the fin, and near its tip.
    Airframe frame{
        .trim = skids({.halfTrack = 0.95f, .belly = 0.6f}),
        .mainRotor = {.hub = {0, 3.02f, -0.2f}, .radius = 4.9f, .blades = 2, .chord = 0.52f},
        .tailRotor = {{.hub = {0.17f, 2.75f, -6.1f}, .radius = 0.8f, .blades = 2, .chord = 0.2f}}};
    addFuselage(frame);
    addCockpit(frame);
    addWeapons(frame);
    addTail(frame);
    return frame;
}

}  // namespace content::airframes
