// The executive: a long nose, a ribbon of dark glass and a fin like a shark's.
#include "content/helicopters/airframes/airframes.h"
#include "content/helicopters/kit/fittings.h"

namespace content::airframes {
namespace {

void addCabin(Airframe& frame) {
    const Shape skin = hull({{4.0f, 0.85f, 0.85f, 0},
                             {3.8f, 0.7f, 1.02f, 0.2f},
                             {2.7f, 0.45f, 1.38f, 0.62f},
                             {1.4f, 0.4f, 2.0f, 0.86f, 2.8f},
                             {-1.2f, 0.42f, 2.05f, 0.86f, 3},
                             {-2.8f, 0.9f, 1.92f, 0.46f},
                             {-6.0f, 1.5f, 1.75f, 0.08f, 2}},
                            {.sides = 20, .taper = 0.16f});
    frame.paint += skin;
    // The navy area's upper edge bends at z -1.5. The two gold strokes that follow bend at the
    // same place and lie 0.04 above it at each of the three points, 0.9 over 0.86 for example, so
    // edit the three calls together.
    frame.stripe(skin, {{4.1f, 0.86f}, {4.1f, 0}, {-6.1f, 0}, {-6.1f, 1.6f}, {-1.5f, 1.12f}},
                 palette::navy);
    frame.stripe(skin, stroke({4.1f, 0.9f}, {-1.5f, 1.16f}, 0.045f), palette::gold, 2);
    frame.stripe(skin, stroke({-1.5f, 1.16f}, {-6.1f, 1.64f}, 0.045f), palette::gold, 2);
    frame.windscreen(skin, {{2.6f, 1.25f}, {1.75f, 1.28f}, {1.4f, 2.1f}, {2.6f, 2.1f}});
    // The glass is one long pane, and the loop below divides it with black posts. Each post leans
    // back by 0.08 and runs from 1.3 to 1.84, past the lower and upper edges of the glass, so it
    // crosses the pane completely.
    frame.window(skin, {{1.62f, 1.28f}, {-1.75f, 1.4f}, {-1.1f, 1.82f}, {1.38f, 1.82f}});
    for (const float z : {0.6f, -0.4f}) {
        frame.stripe(skin, stroke({z, 1.3f}, {z - 0.08f, 1.84f}, 0.07f), palette::black, 5);
    }
    frame.letter(skin, "SILVERFIN", {0.3f, 0.82f}, 0.24f, palette::gold);
}

void addEngines(Airframe& frame) {
    // The underside lies between 1.7 and 1.85 along most of its length, below the cabin roof at
    // about 2, so the cowling is sunk into the skin. It goes into paint with no colour of its own,
    // as the skin does.
    const Shape cowling = hull({{1.3f, 1.98f, 1.98f, 0},
                                {0.9f, 1.85f, 2.2f, 0.3f},
                                {0, 1.8f, 2.5f, 0.5f},
                                {-1.6f, 1.75f, 2.42f, 0.62f, 3},
                                {-3.2f, 1.7f, 1.92f, 0.1f}},
                               {.sides = 12});
    frame.paint += cowling;
    frame.stripe(cowling, {{-0.3f, 2.2f}, {-1.2f, 2.1f}, {-1.2f, 2.3f}}, palette::black);
    frame.trim +=
        pipe({0.3f, 2.12f, -1.7f}, {0.5f, 2.2f, -2.5f}, 0.16f, palette::gunmetal).withMirror();
}

void addTail(Airframe& frame) {
    // Three sections give the fin its curve. It first moves back 1.0 for a rise of 0.6, then back
    // 0.95 for a rise of 1.05, so it steepens toward the tip while the chord shrinks from 1.6 to
    // 0.3.
    frame.trim += wing({{{0, 1.7f, -4.3f}, 1.6f, 0.14f},
                        {{0, 2.3f, -5.3f}, 0.85f, 0.12f},
                        {{0, 3.35f, -6.25f}, 0.3f, 0.05f}})
                      .painted(palette::navy);
    frame.trim += wing({{{0, 1.55f, -5.1f}, 0.85f}, {{0, 0.8f, -5.95f}, 0.25f, 0.05f}})
                      .painted(palette::navy);
    frame.tailplane = stabiliser(
        {.tip = {1.35f, 1.6f, -4.6f}, .chord = 0.35f, .sweep = 0.6f, .color = palette::silver});
    // Placed 0.01 beyond the tailplane tip at x 1.35 and at the same height, so it has to follow
    // the tip if that moves.
    frame.navigationLights({1.36f, 1.6f, -4.75f});
    frame.lamp({0, 3.36f, -6.4f}, palette::red);
}

void addGear(Airframe& frame) {
    frame.trim += pod({0.85f, 0.66f, -0.3f}, 1.9f, 0.24f).withMirror().painted(palette::navy);
    // The legs start at x 0.85, the same as the pods above, so the wheels appear to come out of
    // them. The nose wheel is on the centreline and is added outside the mirror.
    frame.trim += wheel({1.0f, -1.2f}, 0.24f, {0.85f, 0.6f, -1.1f}).withMirror() +
                  wheel({0, 2.5f}, 0.2f, {0, 0.6f, 2.4f});
}

}  // namespace

Airframe silverfin() {
    // The tail rotor's hub is at x -0.18, to one side of the fin, which stands at x 0. The blades
    // would cut through the fin if the hub were on the centreline.
    Airframe frame{.mainRotor = {.hub = {0, 2.85f, -0.2f},
                                 .radius = 4.8f,
                                 .blades = 5,
                                 .chord = 0.26f,
                                 .tips = palette::white},
                   .tailRotor = {{.hub = {-0.18f, 2.3f, -5.7f},
                                  .radius = 0.72f,
                                  .chord = 0.13f,
                                  .tips = palette::white}}};
    addCabin(frame);
    addEngines(frame);
    addTail(frame);
    addGear(frame);
    return frame;
}

}  // namespace content::airframes
