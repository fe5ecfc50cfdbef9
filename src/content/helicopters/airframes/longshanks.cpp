// The flying crane: a cab, a bare spine with the engines on top, and legs to straddle a load.
#include "content/helicopters/airframes/airframes.h"
#include "content/helicopters/kit/fittings.h"

namespace content::airframes {
namespace {

void addCab(Airframe& frame) {
    // The cab's last section stays open at half-width 0.62 and z 2.0, while the spine begins at z
    // 2.4. That overlap of 0.4 hides the joint, and the tops nearly match at 2.88 and 2.9.
    const Shape cab = hull({{4.5f, 1.4f, 1.4f, 0},
                            {4.38f, 1.0f, 1.85f, 0.45f},
                            {3.8f, 0.72f, 2.7f, 0.8f, 3.2f},
                            {2.7f, 0.75f, 2.88f, 0.82f, 3.6f},
                            {2.0f, 1.7f, 2.88f, 0.62f, 3.6f}},
                           {.sides = 20});
    frame.paint += cab;
    frame.stripe(cab, rectangle({5, 1.2f}, {2, 1.45f}), palette::white);
    frame.windscreen(cab, {{4.5f, 1.8f}, {3.6f, 1.75f}, {3.55f, 2.55f}, {4.5f, 2.55f}},
                     {-0.3f, 0.3f});
    frame.window(cab, rectangle({3.4f, 1.75f}, {2.7f, 2.5f}));
    frame.trim += wheel({0, 3.4f}, 0.28f, {0, 0.9f, 3.3f});
}

void addSpine(Airframe& frame) {
    const Shape spine = hull({{2.4f, 2.1f, 2.9f, 0.58f, 5},
                              {-1.8f, 2.1f, 2.9f, 0.58f, 5},
                              {-3.4f, 2.35f, 2.88f, 0.32f, 3},
                              {-6.2f, 2.6f, 2.88f, 0.13f}},
                             {.sides = 12});
    const Shape fin = wing({{{0, 2.65f, -5.5f}, 0.85f, 0.24f}, {{0, 4.1f, -6.4f}, 0.5f, 0.14f}});
    frame.paint += spine + fin;
    // Each pass draws one slanted bar, 0.5 long in z. For z -3.9 it runs from -3.65 at height 2.2
    // to -4.15 at 3.1, past the spine's underside and top, so the bar crosses the full side.
    for (const float z : {-3.9f, -4.4f, -4.9f}) {
        frame.stripe(spine, stroke({z + 0.25f, 2.2f}, {z - 0.25f, 3.1f}, 0.2f), palette::black);
    }
    frame.letter(spine, "HEAVY LIFT", {0.75f, 2.5f}, 0.36f, palette::black);
    // One half only, from the fin out to x 1.5, with no mirror. The tail rotor's hub sits on the
    // other side, at x -0.2.
    frame.tailplane = wing({{{0, 3.95f, -6.3f}, 0.6f}, {{1.5f, 4.0f, -6.4f}, 0.42f, 0.06f}})
                          .painted(palette::white);
    frame.lamp({0, 4.12f, -6.6f}, palette::red);
}

void addMachinery(Airframe& frame) {
    frame.trim += cone(0.55f, 0.25f, 0.75f, 8).at({0, 3.25f, -0.2f}).painted(palette::gunmetal);
    // The brackets gather the engine and its two pipes so that one mirror copies the whole set to
    // the other side. Parts on the centreline, such as the mast cone, stay outside it.
    frame.trim += (pod({0.36f, 3.17f, 2.0f}, 2.0f, 0.27f).painted(palette::silver) +
                   pipe({0.36f, 3.17f, 1.6f}, {0.36f, 3.17f, 2.15f}, 0.3f, palette::white) +
                   pipe({0.4f, 3.17f, 0.5f}, {0.95f, 3.25f, -0.1f}, 0.18f))
                      .withMirror();
    frame.trim += tube({{0, 3.02f, -0.6f}, {0, 2.95f, -5.7f}}, 0.05f, 5).painted(palette::silver);
    // The winch hangs at x 0 and z 0 as a chain of heights: drum at 1.9, cable from 1.8 to 1.0,
    // block at 0.9, hook from 0.8 down to 0.5. Shift one link and the rest must move with it.
    frame.trim +=
        cylinder(0.26f, 0.8f, 8).turned({0, 0, 90}).at({0, 1.9f, 0}).painted(palette::gunmetal) +
        beam({0, 1.8f, 0}, {0, 1.0f, 0}, 0.035f).painted(palette::black) +
        cone(0.08f, 0.17f, 0.3f, 6).at({0, 0.9f, 0}).painted(palette::yellow) +
        tube({{0, 0.8f, 0}, {0, 0.62f, -0.1f}, {0, 0.5f, 0.02f}, {0, 0.62f, 0.15f}}, 0.035f, 4)
            .painted(palette::steel);
}

void addLegs(Airframe& frame) {
    // The first piece runs out from x 0.4, inside the spine's 0.58 half-width, to x 2.1. The
    // second runs down from height 2.15, just above the first one's end at 2.05, so the knee
    // overlaps. Mirroring leaves the space between the legs open for a load.
    frame.paint +=
        (wing({{{0.4f, 2.6f, -0.75f}, 0.9f, 0.3f}, {{2.1f, 2.05f, -0.9f}, 0.65f, 0.24f}}) +
         wing({{{2.05f, 2.15f, -0.88f}, 0.7f, 0.3f}, {{2.15f, 0.95f, -1.0f}, 0.42f, 0.24f}}))
            .withMirror();
    frame.trim += (wheel({2.2f, -1.2f}, 0.4f, {2.15f, 1.1f, -1.2f}) +
                   beam({2.1f, 1.3f, -1.2f}, {0.5f, 2.2f, -1.2f}, 0.07f).painted(palette::steel))
                      .withMirror();
    frame.navigationLights({2.2f, 2.1f, -1.1f});
}

}  // namespace

Airframe longshanks() {
    // No trim is set here because the steps below add it piece by piece. The main hub shares z
    // -0.2 with the mast cone in addMachinery, so move them together.
    Airframe frame{
        .mainRotor = {.hub = {0, 3.95f, -0.2f}, .radius = 5.3f, .blades = 6, .tips = palette::red},
        .tailRotor = {
            {.hub = {-0.2f, 3.95f, -6.55f}, .radius = 0.9f, .chord = 0.17f, .tips = palette::red}}};
    addCab(frame);
    addSpine(frame);
    addMachinery(frame);
    addLegs(frame);
    return frame;
}

}  // namespace content::airframes
