// The stealthy scout: all flat facets and sharp edges, with a V for a tail.
#include "content/helicopters/airframes/airframes.h"
#include "content/helicopters/kit/fittings.h"

namespace content::airframes {
namespace {

// With a ridge along each side.
Shape facetedHull(const std::vector<HullSection>& sections) {
    // Both the fuselage and the hump are built here, so a change to the side count, steps or taper
    // alters the two alike and keeps their facets in one style.
    return hull(sections, {.sides = 8, .steps = 1, .taper = 0.2f}).faceted();
}

void addFuselage(Airframe& frame) {
    const Shape skin = facetedHull({{4.1f, 1.05f, 1.05f, 0},
                                    {2.7f, 0.55f, 1.55f, 0.7f, 2},
                                    {1.4f, 0.35f, 2.3f, 0.98f, 2.2f},
                                    {-1.3f, 0.35f, 2.3f, 1.05f, 2.2f},
                                    {-2.8f, 0.95f, 1.95f, 0.45f, 2},
                                    {-4.9f, 1.2f, 1.7f, 0.17f, 2}});
    frame.paint += skin;
    frame.stripe(skin, {{4.2f, 1.0f}, {4.2f, 0}, {-5, 0}, {-5, 1.42f}}, palette::black);
    // The glowing line uses the same two end points as the upper edge of the black underside, so
    // it covers the border between the colours. Halfway along, at z -0.4, both are at height 1.21.
    // Change one and the other must follow.
    frame.lamps += patch(skin, stroke({4.2f, 1.0f}, {-5, 1.42f}, 0.04f), SeenFrom::side, 2)
                       .painted(palette::shallowWater);
    frame.windscreen(skin, {{2.75f, 1.38f}, {1.55f, 1.5f}, {1.3f, 2.4f}, {2.75f, 2.4f}});
    // The front edge keeps about 0.12 behind the windscreen's sloping rear edge, which leaves a
    // pillar of even width between the panes.
    frame.window(skin, {{1.42f, 1.52f}, {0.1f, 1.75f}, {0.45f, 2.12f}, {1.25f, 2.12f}}, 0);
    frame.vents(skin, stroke({-1.5f, 1.5f}, {-1.7f, 1.8f}, 0.08f), -0.2f, 4);
    frame.letter(skin, "NJ-9", {-0.5f, 1.48f}, 0.3f, palette::silver);
}

void addHump(Airframe& frame) {
    // The hump's underside, 1.9 to 1.7, stays below the fuselage roof, so it seems to grow out of
    // the skin. Its rear section tops out at 1.95, the same height as the fuselage section at z
    // -2.8.
    const Shape hump = facetedHull({{0.9f, 2.28f, 2.28f, 0},
                                    {0.1f, 1.9f, 2.75f, 0.62f},
                                    {-1.2f, 1.8f, 2.7f, 0.7f},
                                    {-3.0f, 1.7f, 1.95f, 0.1f}});
    frame.paint += hump;
    frame.stripe(hump, {{0.1f, 2.35f}, {-0.8f, 2.3f}, {-0.6f, 2.55f}}, palette::black);
    frame.trim += cone(0.5f, 0.2f, 0.2f, 5).faceted().at({0, 3.2f, -0.3f}).painted(palette::black);
}

void addWings(Airframe& frame) {
    frame.paint += wing({{{0.8f, 1.2f, 0.6f}, 1.9f, 0.2f}, {{2.0f, 0.95f, -0.9f}, 0.55f, 0.07f}})
                       .faceted()
                       .withMirror();
    frame.navigationLights({2.02f, 0.95f, -1.1f});
    // The mirror binds to the first wheel before the plus sign applies. The tail wheel is on the
    // centreline and so is added once.
    frame.trim += wheel({1.05f, 1.0f}, 0.24f, {0.55f, 0.7f, 1.3f}).withMirror() +
                  wheel({0, -2.7f}, 0.18f, {0, 1.05f, -2.3f});
}

void addTail(Airframe& frame) {
    // Reads the tail rotor through the dereference, so nightjar() must have set it first.
    frame.paint += shroud(*frame.tailRotor, 0.3f, 0.18f).faceted();
    // One half climbs from height 2.05 at the centre to 3.1 at x 1.15, about 42 degrees, and the
    // mirror completes the V. The root clears the blades, whose top is at 1.95 (1.5 plus 0.45).
    frame.tailplane =
        wing({{{0, 2.05f, -4.85f}, 1.0f, 0.12f}, {{1.15f, 3.1f, -5.85f}, 0.4f, 0.05f}})
            .faceted()
            .withMirror()
            .painted(palette::black);
}

}  // namespace

Airframe nightjar() {
    // The cap in addHump repeats this main hub's z of -0.3 and sits at height 3.2, just above the
    // hub, so move both together.
    Airframe frame{.mainRotor = {.hub = {0, 3.05f, -0.3f},
                                 .radius = 4.6f,
                                 .blades = 5,
                                 .tips = palette::shallowWater},
                   .tailRotor = {{.hub = {0, 1.5f, -5.35f},
                                  .radius = 0.45f,
                                  .blades = 8,
                                  .chord = 0.1f,
                                  .tips = palette::shallowWater}}};
    addFuselage(frame);
    addHump(frame);
    addWings(frame);
    addTail(frame);
    return frame;
}

}  // namespace content::airframes
