// The racer: a dart with two rotors on one mast and a propeller that pushes.
#include "content/helicopters/airframes/airframes.h"
#include "content/helicopters/kit/fittings.h"

namespace content::airframes {
namespace {

void addFuselage(Airframe& frame) {
    const Shape skin = hull({{4.0f, 1.0f, 1.0f, 0, 2},
                             {3.75f, 0.82f, 1.2f, 0.22f, 2},
                             {2.5f, 0.52f, 1.72f, 0.64f, 2.1f},
                             {0.9f, 0.45f, 2.15f, 0.8f, 2.2f},
                             {-1.2f, 0.6f, 2.1f, 0.7f, 2.2f},
                             {-3.2f, 1.15f, 1.85f, 0.33f, 2},
                             {-4.9f, 1.35f, 1.7f, 0.17f, 2}},
                            {.sides = 20});
    frame.paint += skin;
    // Seen from above, the second number is the distance across, not the height, so this is a band
    // 0.26 wide along the back. It overruns the hull by 0.1 at both ends to reach nose and tail.
    frame.trim += patch(skin, rectangle({4.1f, -0.13f}, {-5, 0.13f}), SeenFrom::above)
                      .painted(palette::white);
    frame.stripe(skin, {{3.4f, 0.95f}, {-3.6f, 1.38f}, {-3.6f, 1.62f}}, palette::yellow);
    // The disc and the number drawn after it share the centre at z -0.55 and height 1.4, so move
    // them as a pair.
    frame.stripe(skin, circle({-0.55f, 1.4f}, 0.4f, 14), palette::white, 2);
    frame.letter(skin, "10", {-0.55f, 1.4f}, 0.42f, palette::black);
    frame.window(skin, {{3.05f, 1.35f}, {1.65f, 1.38f}, {1.45f, 2.3f}, {3.05f, 2.3f}}, 0);
    frame.window(skin, {{1.57f, 1.39f}, {0.25f, 1.7f}, {0.75f, 2.3f}, {1.37f, 2.3f}}, 0);
}

void addMast(Airframe& frame) {
    // The underside, 1.7 to 1.9 behind the pointed front, is below the top of the skin, so the
    // fairing rises out of the fuselage without a seam.
    frame.paint += hull({{0.7f, 2.1f, 2.1f, 0},
                         {0.4f, 1.9f, 2.4f, 0.26f},
                         {-0.5f, 1.8f, 2.48f, 0.36f},
                         {-2.8f, 1.7f, 1.92f, 0.06f}},
                        {.sides = 10});
    frame.trim += cylinder(0.15f, 0.5f, 8).at({0, 3.05f, -0.2f}).painted(palette::white);
    // Both pipes start from the same point at z -0.9. The wider white one runs forward and the
    // other runs back, so together they read as one engine on each side.
    frame.trim += (pipe({0.42f, 1.98f, -0.9f}, {0.44f, 2.0f, -0.1f}, 0.17f, palette::white) +
                   pipe({0.42f, 1.98f, -0.9f}, {0.42f, 1.92f, -1.9f}, 0.14f))
                      .withMirror();
}

void addTail(Airframe& frame) {
    frame.tailplane = stabiliser({.tip = {1.5f, 1.5f, -3.8f},
                                  .chord = 0.6f,
                                  .sweep = 0.45f,
                                  .plateHeight = 1.3f,
                                  .plateColor = palette::yellow});
    // This fin points down. Its tip at 0.4 is lower than the propeller's blades, which reach down
    // to 0.62 (1.52 minus 0.9).
    frame.paint += wing({{{0, 1.35f, -3.5f}, 1.0f, 0.12f}, {{0, 0.4f, -4.2f}, 0.4f, 0.07f}});
    frame.trim += pod({0, 1.52f, -4.7f}, 0.75f, 0.17f).painted(palette::silver);
    frame.navigationLights({1.54f, 1.5f, -4.0f});
}

void addGear(Airframe& frame) {
    // The wheels added below share x 1.05 with these pods, and the short wing joins each pod to
    // the body from x 0.5. Change the track in all three places.
    frame.paint += (pod({1.05f, 0.34f, 1.65f}, 1.25f, 0.2f) +
                    wing({{{0.5f, 0.85f, 1.35f}, 0.5f}, {{1.05f, 0.42f, 1.25f}, 0.35f}}))
                       .withMirror();
    frame.trim += wheel({1.05f, 1.1f}, 0.2f, {1.05f, 0.4f, 1.15f}).withMirror() +
                  wheel({0, -4.4f}, 0.14f, {0, 0.5f, -4.35f});
}

}  // namespace

Airframe sunchaser() {
    // The two main rotors share x, z, radius, blade count and chord and differ in height by 0.65,
    // which puts both on one mast. The propeller's hub at z -5.05 is just behind the hull's end at
    // -4.9. Designated initialisers must keep the order in which the fields are declared.
    Airframe frame{
        .mainRotor = {.hub = {0, 2.8f, -0.2f}, .radius = 4.2f, .blades = 3, .chord = 0.32f},
        .secondRotor = {{.hub = {0, 3.45f, -0.2f}, .radius = 4.2f, .blades = 3, .chord = 0.32f}},
        .tailRotor = {{.hub = {0, 1.52f, -5.05f}, .radius = 0.9f, .blades = 6, .chord = 0.18f}},
        .tailRotorPushes = true};
    addFuselage(frame);
    addMast(frame);
    addTail(frame);
    addGear(frame);
    return frame;
}

}  // namespace content::airframes
