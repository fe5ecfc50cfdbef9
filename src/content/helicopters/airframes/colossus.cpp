// The great tandem: a flying bus with fuel tanks along its flanks and a ramp under a tall pylon.
#include "content/helicopters/airframes/airframes.h"
#include "content/helicopters/kit/fittings.h"

namespace content::airframes {
namespace {

void addFuselage(Airframe& frame) {
    // The skin is kept after it joins the paint, because stripes, windows and the door are all
    // laid on its surface. Their outlines are given as seen from the side, z first and then
    // height.
    const Shape skin = hull({{5.0f, 1.25f, 1.25f, 0},
                             {4.86f, 0.85f, 1.62f, 0.55f},
                             {4.1f, 0.55f, 2.6f, 1.05f, 3.2f},
                             {3.0f, 0.5f, 2.8f, 1.15f, 4.5f},
                             {-2.6f, 0.5f, 2.8f, 1.15f, 4.5f},
                             {-4.7f, 1.9f, 2.85f, 0.85f, 4.5f}});
    frame.paint += skin;
    // Both stripes reach past the hull's ends at 5.0 and -4.7, so they run its whole length.
    // Between 1.36 and 1.42 a thin line of paint shows.
    frame.stripe(skin, rectangle({5.1f, 1.42f}, {-5, 1.62f}), palette::red);
    frame.stripe(skin, rectangle({5.1f, 0}, {-5, 1.36f}), palette::navy);
    frame.windscreen(skin, {{4.9f, 1.78f}, {3.95f, 1.75f}, {3.9f, 2.45f}, {4.9f, 2.45f}},
                     {-0.35f, 0.35f});
    frame.window(skin, rectangle({3.78f, 1.75f}, {3.2f, 2.42f}), 0);
    frame.door(skin, rectangle({2.98f, 1.0f}, {2.55f, 2.4f}), {2.7f, 1.8f});
    frame.portholes(skin, {2.2f, 2.05f}, {-1.0f, 0}, 5, 0.2f);
    // The ramp's panel lies 0.01 behind the hull's end and its bars 0.01 further out, so neither
    // sinks into the surface below it.
    frame.trim += box({1.3f, 0.55f, 0.04f}).at({0, 2.35f, -4.71f}).painted(palette::black) +
                  box({0.14f, 0.55f, 0.04f})
                      .at({-0.52f, 2.35f, -4.72f})
                      .inRow(5, {0.26f, 0, 0})
                      .painted(palette::yellow);
}

void addPylons(Airframe& frame) {
    // The tail pylon is a name of its own because only it carries the stripe and the number. Each
    // pylon ends 0.4 below its rotor's hub.
    const Shape tail = wing({{{0, 2.7f, -2.0f}, 2.8f, 1.1f}, {{0, 4.25f, -2.85f}, 2.0f, 0.7f}});
    frame.paint += tail + wing({{{0, 2.55f, 4.1f}, 2.4f, 1.1f}, {{0, 3.25f, 3.8f}, 1.4f, 0.75f}});
    frame.stripe(tail, rectangle({0, 3.95f}, {-5, 4.3f}), palette::red);
    frame.letter(tail, "12", {-3.95f, 3.5f}, 0.6f, palette::navy);
    frame.trim += tube({{0, 2.8f, 2.2f}, {0, 2.8f, -2.4f}}, 0.2f).painted(palette::silver);
    addEnginePair(frame, {0.95f, 3.05f, -1.7f}, 1.9f, 0.38f);
    frame.lamp({0, 4.28f, -4.55f}, palette::red, 0.08f);
}

void addTanks(Airframe& frame) {
    // Mirrored before the lettering, so that the name is laid on both tanks.
    const Shape tanks = pod({1.15f, 0.92f, 2.7f}, 5.8f, 0.46f).withMirror();
    frame.trim += tanks.painted(palette::navy);
    frame.letter(tanks, "COLOSSUS", {0, 0.98f}, 0.42f, palette::white);
    frame.trim += (wheel({1.25f, 1.7f}, 0.3f, {1.15f, 0.7f, 1.6f}) +
                   wheel({1.25f, -2.2f}, 0.3f, {1.15f, 0.7f, -2.1f}))
                      .withMirror();
    frame.navigationLights({1.6f, 0.95f, 1.8f});
}

}  // namespace

Airframe colossus() {
    // The hubs are 6.75 apart and the blades 4.5 long, so the discs overlap by 2.25. The rear hub
    // is a whole unit higher, which lets its blades pass above the front ones.
    Airframe frame{
        .mainRotor = {.hub = {0, 3.65f, 3.3f},
                      .radius = 4.5f,
                      .chord = 0.38f,
                      .tips = palette::red},
        .secondRotor = {
            {.hub = {0, 4.65f, -3.45f}, .radius = 4.5f, .chord = 0.38f, .tips = palette::red}}};
    addFuselage(frame);
    addPylons(frame);
    addTanks(frame);
    return frame;
}

}  // namespace content::airframes
