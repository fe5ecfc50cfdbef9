// The runabout: an egg on two fat floats, with a thin boom and a T for a tail.
#include "content/helicopters/airframes/airframes.h"
#include "content/helicopters/kit/fittings.h"

namespace content::airframes {
namespace {

void addEgg(Airframe& frame) {
    const Shape skin = hull({{2.0f, 1.5f, 1.5f, 0, 2},
                             {1.86f, 1.12f, 1.92f, 0.38f, 2},
                             {1.3f, 0.8f, 2.42f, 0.76f, 2.1f},
                             {0.3f, 0.72f, 2.6f, 0.86f, 2.2f},
                             {-0.8f, 0.88f, 2.45f, 0.66f, 2.1f},
                             {-1.7f, 1.3f, 2.1f, 0.26f, 2},
                             {-1.9f, 1.5f, 1.85f, 0.14f, 2}},
                            {.sides = 20, .steps = 3});
    frame.paint += skin;
    frame.stripe(skin, stroke({1.9f, 0.85f}, {-2, 1.62f}, 0.2f), palette::white);
    frame.windscreen(skin, {{2.1f, 1.2f}, {1.2f, 1.25f}, {0.85f, 2.7f}, {2.1f, 2.7f}});
    frame.window(skin, {{1.02f, 1.38f}, {0.2f, 1.5f}, {0.2f, 2.3f}, {0.78f, 2.3f}}, 0.25f);
    // The round pane spans z -0.06 to -0.7, so it stays 0.26 clear of the side window that ends at
    // z 0.2.
    frame.window(skin, circle({-0.38f, 1.92f}, 0.32f, 12), 0);
    frame.trim += pipe({0, 1.65f, -1.8f}, {0, 1.62f, -2.15f}, 0.13f);
    frame.lamp({0, 1.05f, 1.78f}, palette::sunlight, 0.09f);
}

void addTail(Airframe& frame) {
    // The boom begins as a point at height 2.55, under the egg's roof of about 2.6, and comes out
    // as the egg falls away behind. Its last section is centred on 2.18, the height of the fin's
    // middle section and of the tail rotor's hub.
    const Shape boom = hull({{0.6f, 2.55f, 2.55f, 0},
                             {0.3f, 2.35f, 2.82f, 0.24f},
                             {-0.7f, 2.1f, 2.78f, 0.26f},
                             {-1.8f, 1.98f, 2.32f, 0.15f, 2},
                             {-4.6f, 2.1f, 2.26f, 0.08f, 2}},
                            {.sides = 10});
    // The middle section is the longest and lies 0.4 ahead of the two ends, so the fin sweeps back
    // both upward and downward from the boom.
    const Shape fin = wing({{{0, 1.3f, -4.5f}, 0.25f, 0.05f},
                            {{0, 2.18f, -4.1f}, 0.55f},
                            {{0, 3.05f, -4.5f}, 0.35f, 0.06f}});
    frame.paint += boom + fin;
    // Two white bands, from z -3.0 to -3.2 and from -3.4 to -3.6. Heights 1 to 3 overrun the slim
    // boom, so the bands cover its full depth.
    for (const float z : {-3.0f, -3.4f})
        frame.stripe(boom, rectangle({z, 1}, {z - 0.2f, 3}), palette::white);
    // The tip has the same height and z as the top of the fin, 3.05 and -4.5, which makes the T.
    // Raise one and the other must follow.
    frame.tailplane = stabiliser({.tip = {0.85f, 3.05f, -4.5f},
                                  .chord = 0.34f,
                                  .plateHeight = 0.36f,
                                  .plateColor = palette::orange});
    frame.navigationLights({0.88f, 3.05f, -4.62f});
}

void addFloats(Airframe& frame) {
    // Mirrored before it is stored, so the stripes in the loop below work on a shape that already
    // holds both floats.
    const Shape floats = pod({1.1f, 0.32f, 2.1f}, 3.9f, 0.32f, 10).withMirror();
    frame.trim += floats.painted(palette::orange);
    // Each z sets a black band and the strut that stands in it. The strut's top uses z times 0.8,
    // so 0.95 becomes 0.76 and -0.55 becomes -0.44: the feet stand wider apart than the tops. The
    // foot at 0.55 is sunk in the float and the top at 1.1 in the egg.
    for (const float z : {0.95f, -0.55f}) {
        frame.stripe(floats, rectangle({z + 0.07f, -1}, {z - 0.07f, 1}), palette::black);
        frame.trim += tube({{1.1f, 0.55f, z}, {0.95f, 0.88f, z}, {0.3f, 1.1f, z * 0.8f}}, 0.05f, 5)
                          .withMirror()
                          .painted(palette::silver);
    }
}

}  // namespace

Airframe swiftlet() {
    // The tail rotor is set to one side at x -0.2, and its blades span heights 1.6 to 2.76, within
    // the fin's 1.3 to 3.05.
    Airframe frame{
        .mainRotor = {.hub = {0, 3.2f, -0.1f},
                      .radius = 3.9f,
                      .blades = 5,
                      .chord = 0.2f,
                      .tips = palette::orange},
        .tailRotor = {
            {.hub = {-0.2f, 2.18f, -4.5f}, .radius = 0.58f, .blades = 2, .chord = 0.13f}}};
    addEgg(frame);
    addTail(frame);
    addFloats(frame);
    return frame;
}

}  // namespace content::airframes
