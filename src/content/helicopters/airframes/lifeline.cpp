// The rescue twin: a roomy cabin under a high boom, a shrouded tail rotor and a hoist.
#include "content/helicopters/airframes/airframes.h"
#include "content/helicopters/kit/fittings.h"

namespace content::airframes {
namespace {

void addCabin(Airframe& frame) {
    // Sections run from the nose at z 2.75 to the boom's end at -4.7, each giving z, underside,
    // top and half-width. Between z -2 and -2.45 the underside jumps from 0.85 to 1.75 while the
    // top stays near 2.34, which sets the boom high.
    const Shape skin = hull({{2.75f, 1.05f, 1.05f, 0},
                             {2.62f, 0.72f, 1.42f, 0.42f},
                             {2.0f, 0.5f, 2.0f, 0.84f},
                             {1.1f, 0.45f, 2.35f, 0.98f, 3},
                             {-1.1f, 0.48f, 2.38f, 0.98f, 3.2f},
                             {-2.0f, 0.85f, 2.35f, 0.72f},
                             {-2.45f, 1.75f, 2.33f, 0.3f, 2},
                             {-4.7f, 1.95f, 2.3f, 0.15f, 2}},
                            {.taper = 0.1f});
    frame.paint += skin;
    // The outline overruns the nose and drops below the belly, so its edge at 0.78 is the one that
    // shows. The slanted band that follows starts at the same 0.78, so move both together.
    frame.stripe(skin, {{3, 0.78f}, {3, 0}, {-3, 0}, {-3, 0.78f}}, palette::red);
    frame.stripe(skin, {{-0.75f, 0.78f}, {-1.35f, 0.78f}, {-2.4f, 2.5f}, {-1.8f, 2.5f}},
                 palette::red);
    frame.windscreen(skin, {{2.75f, 1.32f}, {1.6f, 1.3f}, {1.3f, 2.4f}, {2.75f, 2.4f}});
    frame.window(skin, {{2.35f, 1.15f}, {1.75f, 1.15f}, {1.75f, 0.88f}, {2.2f, 0.88f}}, 0);
    frame.window(skin, {{1.42f, 1.38f}, {0.6f, 1.45f}, {0.6f, 2.1f}, {1.22f, 2.1f}});
    frame.window(skin, rectangle({0.25f, 1.5f}, {-0.7f, 2.1f}));
    frame.stripe(skin, stroke({0.42f, 1.35f}, {-1.5f, 1.35f}, 0.04f), palette::gunmetal, 2);
    frame.letter(skin, "RESCUE", {0.4f, 1.08f}, 0.38f, palette::navy);
}

void addEngines(Airframe& frame) {
    // The deck's underside, 2.1 to 2.15, lies below the cabin roof at about 2.35, so the two
    // shapes overlap and leave no gap.
    const Shape deck = hull({{1.2f, 2.3f, 2.3f, 0},
                             {0.9f, 2.15f, 2.6f, 0.35f},
                             {0.1f, 2.1f, 2.88f, 0.45f, 3},
                             {-1.4f, 2.1f, 2.75f, 0.4f, 3},
                             {-2.5f, 2.15f, 2.36f, 0.1f}},
                            {.sides = 10});
    frame.trim += deck.painted(palette::red);
    addEnginePair(frame, {0.58f, 2.5f, 0.1f}, 1.7f, 0.3f);
}

void addTail(Airframe& frame) {
    // The shroud reads the tail rotor, so that must be set before this runs. Its blades reach from
    // 1.67 to 2.63 (2.15 plus or minus 0.48), and the fins start 0.07 beyond, at 2.7 above and 1.6
    // below.
    const Shape fin = wing({{{0, 2.7f, -4.8f}, 1.0f, 0.2f}, {{0, 3.75f, -5.55f}, 0.5f, 0.08f}});
    frame.paint += shroud(*frame.tailRotor, 0.3f, 0.16f) + fin +
                   wing({{{0, 1.6f, -4.9f}, 0.7f, 0.14f}, {{0, 1.15f, -5.25f}, 0.4f, 0.06f}});
    frame.stripe(fin, rectangle({-4, 3.35f}, {-7, 3.8f}), palette::red);
    frame.tailplane = stabiliser({.tip = {1.25f, 2.1f, -3.6f},
                                  .color = palette::red,
                                  .plateHeight = 0.8f,
                                  .plateColor = palette::white});
    frame.navigationLights({1.29f, 2.1f, -3.75f});
    frame.lamp({0, 3.77f, -5.75f}, palette::red);
}

// Built on the +x side alone, with no mirror. The arm starts at x 0.6, inside the cabin's
// half-width, and ends at x 1.35, where the pod, cable and hook share the same x. Move the arm's
// end and those must follow.
Shape hoist() {
    return tube({{0.6f, 2.3f, 0.45f}, {0.9f, 2.6f, 0.45f}, {1.35f, 2.55f, 0.45f}}, 0.05f, 5)
               .painted(palette::steel) +
           pod({1.35f, 2.48f, 0.85f}, 0.8f, 0.15f, 6).painted(palette::white) +
           beam({1.35f, 2.4f, 0.45f}, {1.35f, 2.05f, 0.45f}, 0.02f).painted(palette::black) +
           cone(0.03f, 0.07f, 0.16f, 5).at({1.35f, 2, 0.45f}).painted(palette::red);
}

}  // namespace

Airframe lifeline() {
    Airframe frame{.trim = skids({.halfTrack = 1.15f, .back = -1.4f, .belly = 0.6f}) + hoist(),
                   .mainRotor = {.hub = {0, 3.25f, 0}, .radius = 4.6f, .tips = palette::white},
                   .tailRotor = {{.hub = {0, 2.15f, -5.25f},
                                  .radius = 0.48f,
                                  .blades = 7,
                                  .chord = 0.12f,
                                  .tips = palette::gunmetal}}};
    addCabin(frame);
    addEngines(frame);
    // Needs the tail rotor from the initialiser above, since the shroud is built around it.
    addTail(frame);
    return frame;
}

}  // namespace content::airframes
