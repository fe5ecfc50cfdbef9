/*
 * Builds the larger vehicles, each from measurements of its own. A low hull carries one or more
 * Cabins, which serve for whatever is a block, tapered or not: a cab, a bus's deck, a lorry's load
 * or the top of a tank. The lorry and the truck put different loads on one chassis, so a change to
 * lorryChassis shows in both. On the wheeled ones fitOut comes after the layers have been assigned
 * outright, because it only appends to them.
 */
#include "content/palette.h"
#include "content/vehicles/models/vehicles.h"

namespace content::vehicles {
namespace {

// A cab over the front wheels and a bare frame behind it, which ends at z = 1.6.
Coachwork lorryChassis(Color color) {
    Coachwork lorry{.size = {2.4f, 3.2f, 7.4f}, .wheelbase = 4.8f, .wheelRadius = 0.52f};
    // Used twice, as the last section of the hull and as the panel for the lamps and grille, so
    // the two cannot drift apart.
    const Section nose{3.7f, 1.1f, 0.5f, 1.55f};
    const Cabin cab{{1.6f, 1.13f, 1.7f, 3.58f}, {2.55f, 1.02f, 1.7f, 3.25f}};
    lorry.paint =
        (hull({{1.65f, 1.2f, 0.45f, 1.68f}, {3.45f, 1.2f, 0.45f, 1.68f}, nose}) + cab.shell())
            .painted(color);
    lorry.glass = cab.windows(1).painted(palette::glass);
    // The frame spans -3.65 to 1.65 in length and 0.52 to 1.14 in height. Loads are set down on
    // its top, at 1.14.
    lorry.matt = box({2.3f, 0.62f, 5.3f}).at({0, 0.83f, -1}).painted(palette::gunmetal);
    const Shape tank =
        cylinder(0.28f, 1.3f, 8).turned({90, 0, 0}).at({1, 0.62f, 0.3f}).painted(palette::silver);
    const Shape mirror =
        (box({0.16f, 0.36f, 0.08f}) + beam({0, -0.1f, 0}, {-0.25f, -0.3f, 0}, 0.05f))
            .at({1.3f, 2.05f, 3.3f})
            .painted(palette::black);
    lorry.details = (tank + mirror).withMirror();
    // No hull reaches the tail, so this section describes the rear face of the frame instead: 2.3
    // wide and at -3.65. The rear lamps and bumper would hang in the air if the frame were changed
    // alone.
    fitOut(lorry, {-3.65f, 1.15f, 0.52f, 1.1f}, nose);
    return lorry;
}

Shape tankTrack() {
    // The outline is drawn from the side, with its x running along the tank, and the turn brings
    // that to the z axis. It rests on the ground from -2.4 to 2.3 and rises at both ends.
    const Shape belt =
        extruded({{-2.4f, 0}, {2.3f, 0}, {3.2f, 0.7f}, {3, 1.1f}, {-3, 1.1f}, {-3.2f, 0.7f}}, 0.7f)
            .turned({0, -90, 0});
    const Shape roadWheel = cone(0.4f, 0.3f, 0.1f, 10).painted(palette::olive) +
                            cylinder(0.12f, 0.16f, 6).painted(palette::black);
    // Six road wheels from -2.2 to 2.15, set outward so that they show beyond the belt. This is
    // the right track; tank mirrors it.
    return belt.painted(palette::rubber) +
           roadWheel.turned({0, 0, -90}).at({0.38f, 0.48f, -2.2f}).inRow(6, {0, 0, 0.87f});
}

Shape tankTurret() {
    // The turret stands on its own y = 0, and the stretch along z makes the round dome longer than
    // it is wide.
    const Shape dome =
        lathed({{1.05f, 0}, {1.3f, 0.25f}, {1.05f, 0.75f}, {0.8f, 0.85f}, {0, 0.85f}}, 10)
            .scaled({1, 1, 1.25f});
    // The profile runs from breech to muzzle. Two radii at the same length, 3.1, give the thicker
    // muzzle a square step instead of a slope.
    const Shape barrel = lathed({{0.3f, 0},
                                 {0.26f, 0.7f},
                                 {0.14f, 0.75f},
                                 {0.12f, 3.1f},
                                 {0.19f, 3.1f},
                                 {0.19f, 3.55f},
                                 {0, 3.55f}},
                                8);
    const Shape hatch = cone(0.4f, 0.34f, 0.2f, 8).at({0.35f, 0.92f, -0.25f});
    const Shape locker = bevelledBox({1.6f, 0.45f, 0.7f}, 0.08f).at({0, 0.45f, -1.65f});
    // A turn of 90 would lay the barrel level, so 85 raises it by 5 degrees: over its 3.55 the
    // muzzle climbs about 0.3.
    return dome.painted(palette::olive.shaded(1.2f)) +
           (barrel.turned({85, 0, 0}).at({0, 0.42f, 1.1f}) + hatch + locker)
               .painted(palette::olive.shaded(0.85f)) +
           beam({-0.6f, 0.8f, -0.8f}, {-0.65f, 2.4f, -1.1f}, 0.03f).painted(palette::black);
}

}  // namespace

Coachwork van(Color color) {
    Coachwork van{.size = {2.05f, 2.25f, 5.2f}, .wheelbase = 3.3f, .wheelRadius = 0.39f};
    // The ends of the hull, kept by name because fitOut needs the same two.
    const Section tail{-2.6f, 0.98f, 0.36f, 1.25f}, nose{2.6f, 0.88f, 0.36f, 0.95f};
    // Begins at 1.2, below the hull's top of 1.28, so that the open underside is covered.
    const Cabin body{{1.2f, 0.98f, -2.58f, 1.85f}, {2.2f, 0.86f, -2.5f, 1.1f}};
    const Vec2 windowHeight{0.15f, 0.8f};
    van.paint = (hull({tail,
                       {-2.4f, 1.02f, 0.3f, 1.28f},
                       {1.8f, 1.02f, 0.3f, 1.28f},
                       {2.35f, 1.02f, 0.3f, 1.12f},
                       nose}) +
                 body.shell())
                    .painted(color);
    // The band takes another colour on a white van, where a white one would not show. Fractions of
    // the right side count from the back, so it ends at 0.66, short of the window that starts at
    // 0.72.
    van.paint += body.right()
                     .patch({0.04f, 0.66f}, {0.3f, 0.62f})
                     .withMirror()
                     .painted(color == palette::white ? palette::blue : palette::white);
    // Cabin::windows would glaze the whole side, so the panes are placed one by one and the load
    // space stays closed.
    van.glass = (body.front().patch({0.05f, 0.95f}, {0.12f, 0.88f}) +
                 body.back().panes(2, {0.1f, 0.9f}, windowHeight) +
                 body.right().patch({0.72f, 0.97f}, windowHeight).withMirror())
                    .painted(palette::glass);
    // Three roof bars, at -1.9, -0.8 and 0.3.
    van.details = box({1.5f, 0.06f, 0.08f})
                      .at({0, 2.33f, -1.9f})
                      .inRow(3, {0, 0, 1.1f})
                      .painted(palette::gunmetal);
    fitOut(van, tail, nose);
    return van;
}

Coachwork bus(Color color) {
    Coachwork bus{.size = {2.5f, 3, 9.4f}, .wheelbase = 5.2f, .wheelRadius = 0.5f};
    const Section tail{-4.7f, 1.15f, 0.45f, 1.55f}, nose{4.7f, 1.15f, 0.42f, 1.55f};
    // The deck starts at 1.48, inside a hull that is 1.58 high, and carries the cream upper half.
    const Cabin deck{{1.48f, 1.2f, -4.66f, 4.66f}, {2.85f, 1.12f, -4.55f, 4.35f}};
    bus.paint = hull({tail, {-4.5f, 1.25f, 0.36f, 1.58f}, {4.45f, 1.25f, 0.36f, 1.58f}, nose})
                    .painted(color) +
                deck.shell().painted(palette::cream);
    // The raised roof is at 2.85 + 0.07 = 2.92, so the coloured strip lies 0.025 above it. It is
    // also shorter than the flat part, or its ends would stick out over the slope.
    bus.paint += sheet({0.9f, 8.2f}).at({0, 2.945f, -0.1f}).painted(color);
    bus.glass = (deck.front().patch({0.04f, 0.96f}, {0.08f, 0.76f}) +
                 deck.back().patch({0.12f, 0.88f}, {0.25f, 0.8f}) +
                 deck.right().panes(6, {0.03f, 0.98f}, {0.14f, 0.8f}).withMirror())
                    .painted(palette::glass);
    bus.matt =
        box({1.4f, 0.24f, 1.5f}).at({0, 3, -2.2f}).inRow(2, {0, 0, 3.9f}).painted(palette::silver);
    // A lit sign over the windscreen, which stops at 0.76 of the height to leave room for it. As a
    // plain assignment, this has to come before fitOut adds the headlamps.
    bus.lamps = deck.front().patch({0.2f, 0.8f}, {0.82f, 0.95f}).painted(palette::orange);
    fitOut(bus, tail, nose);
    return bus;
}

Coachwork lorry(Color color) {
    Coachwork lorry = lorryChassis(color);
    // Floor and roof have the same outline, so the sides are upright. It rests on the frame at
    // 1.14 and ends at 1.55, just behind the cab, whose back is at 1.7.
    const Cabin load{{1.14f, 1.22f, -3.7f, 1.55f}, {3.25f, 1.22f, -3.7f, 1.55f}};
    // Fills the step from the cab's roof, at 2.55, toward the load's, at 3.25. Its own roof is
    // only 0.5 long, little more than the 0.42 that Cabin::shell takes off for the crown.
    const Cabin spoiler{{2.6f, 0.9f, 1.7f, 3}, {3.15f, 0.85f, 1.6f, 2.1f}};
    lorry.matt += load.shell().painted(palette::white) +
                  load.back().panes(2, {0.05f, 0.95f}, {0.05f, 0.95f}).painted(palette::silver);
    lorry.paint +=
        (spoiler.shell() + load.right().patch({0, 1}, {0.3f, 0.55f}).withMirror()).painted(color);
    return lorry;
}

Coachwork truck() {
    Coachwork truck = lorryChassis(palette::orange);
    // Extruded to a length of 1, so that the scale along z is the length itself: 5.1 for the cover
    // and 0.12 for a rib.
    const Shape hoop = extruded(
        {{-1.2f, 0}, {-1.2f, 1}, {-0.85f, 1.4f}, {0, 1.55f}, {0.85f, 1.4f}, {1.2f, 1}, {1.2f, 0}},
        1);
    // The ribs are 3% larger than the cover, so they stand out from it. Their five places, from
    // -2.4 to 2.4, keep them within its ends at 2.55 either way.
    const Shape tarpaulin =
        hoop.scaled({1, 1, 5.1f}).painted(palette::sand) + hoop.scaled({1.03f, 1.03f, 0.12f})
                                                               .at({0, 0, -2.4f})
                                                               .inRow(5, {0, 0, 1.2f})
                                                               .painted(palette::bark);
    // The sides of the bed reach up to 1.74 and the cover starts at 1.7, so the overlap hides its
    // lower edge.
    truck.matt += tarpaulin.at({0, 1.7f, -1.05f}) +
                  box({2.48f, 0.6f, 5.25f}).at({0, 1.44f, -1.05f}).painted(palette::wood);
    return truck;
}

Coachwork tank() {
    // The size covers the hull and tracks but not the gun, whose muzzle reaches about 4.5 forward
    // while the box ends at 3.2.
    Coachwork tank{
        .size = {3.6f, 2.5f, 6.4f}, .wheelbase = 4, .wheelRadius = 0.5f, .isTracked = true};
    const Cabin deck{{1.1f, 1.85f, -3.15f, 3.2f}, {1.6f, 1.5f, -2.9f, 1.8f}};
    // The hull is 1.15 to either side and the belts begin at 1.1, so it closes the space between
    // them. The body goes into matt, and paint and glass stay empty.
    tank.matt = (deck.shell() + hull({{-3.05f, 1.15f, 0.6f, 1.15f},
                                      {2.4f, 1.15f, 0.4f, 1.15f},
                                      {3.15f, 1.15f, 0.9f, 1.15f}}))
                    .painted(palette::olive);
    // The turret's base, at 1.62, sits just inside the deck's raised top at 1.67, so no gap shows
    // below the dome.
    tank.matt += tankTrack().at({1.45f, 0, 0}).withMirror() + tankTurret().at({0, 1.62f, -0.1f});
    // Three plates along the sloping side, made with the same call that makes rows of windows.
    tank.matt += deck.right()
                     .panes(3, {0.1f, 0.8f}, {0.15f, 0.85f})
                     .withMirror()
                     .painted(palette::sand.shaded(0.75f));
    const Shape drum = cylinder(0.3f, 1.05f, 8)
                           .turned({0, 0, 90})
                           .at({0.65f, 1.5f, -3.25f})
                           .painted(palette::rust);
    tank.details = drum.withMirror() + box({1.9f, 0.06f, 0.1f})
                                           .at({0, 1.68f, -2.6f})
                                           .inRow(3, {0, 0, 0.2f})
                                           .painted(palette::black);
    // fitOut is not used here, as it would add wheel arches and bumpers, so the headlamps are
    // placed by hand.
    tank.lamps =
        deck.front().patch({0.1f, 0.18f}, {0.1f, 0.3f}).withMirror().painted(palette::sunlight);
    return tank;
}

}  // namespace content::vehicles
