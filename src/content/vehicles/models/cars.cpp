/*
 * Builds cars from a handful of measurements. Each model starts from a CarLines, which car() turns
 * into a Coachwork with hull, cabin, glass, mirrors, lamps and wheel arches; whatever sets the
 * model apart is then added to the layer with the right finish. Such additions take their places
 * from the lines, so they need the same lines as the body. The size stays as car() set it, so a
 * sign or a gun on top does not enlarge the box that the car collides as.
 */
#include "content/palette.h"
#include "content/vehicles/models/vehicles.h"

namespace content::vehicles {
namespace {

// A body up to the waist, with a bonnet that falls toward the nose, and a cabin on top.
struct CarLines {
    // The defaults are the saloon's, and other cars override what differs. Heights count from the
    // ground.
    float length = 4.6f;
    float width = 1.9f;
    float wheelbase = 2.8f;
    float wheelRadius = 0.36f;
    float waist = 0.95f;
    float roof = 1.48f;

    // Where the cabin begins and ends, at the waist and at the roof.
    Vec2 cabinFloor{-1.6f, 1.1f};
    // In both, x is the back and y the front, measured along the car. The roof lies within the
    // floor's span, which is what slopes the windscreen and the rear window.
    Vec2 cabinRoof{-1.0f, 0.35f};
    int panes = 2;

    // A little below the axles: 0.28 for a wheel of 0.36.
    float sill() const { return wheelRadius - 0.08f; }

    // Begins 0.04 below the waist, so that no gap shows between the body and the cabin, which has
    // no floor of its own.
    Cabin cabin() const {
        return {{waist - 0.04f, width / 2 - 0.08f, cabinFloor.x, cabinFloor.y},
                {roof, width / 2 - 0.26f, cabinRoof.x, cabinRoof.y}};
    }

    // From tail to nose, as hull and car() expect, so z has to keep rising: cabinFloor.y must lie
    // between the second cut and the fourth. The saloon's cuts fall at -2.3, -2.05, 1.1, 1.95 and
    // 2.3, and its top drops from 0.95 at the windscreen to 0.73 at the nose.
    std::vector<Section> sections() const {
        const float end = length / 2, side = width / 2;
        return {{-end, side - 0.12f, sill() + 0.08f, waist - 0.1f},
                {-end + 0.25f, side, sill(), waist},
                {cabinFloor.y, side, sill(), waist},
                {end - 0.35f, side, sill(), waist - 0.1f},
                {end, side - 0.15f, sill() + 0.05f, waist - 0.22f}};
    }

    // The doors, as something to paint on.
    Panel doors() const {
        // Stops just short of the wheel arches, whose radius is 1.2 times the wheel's. The
        // saloon's doors reach 1.4 - 0.47 = 0.93 either way from the middle. This is the right
        // side alone; callers mirror what they paint on it.
        const float x = width / 2, reach = wheelbase / 2 - 1.3f * wheelRadius, top = waist - 0.14f;
        return {{{{x, sill(), -reach}, {x, top, -reach}, {x, top, reach}, {x, sill(), reach}}}};
    }
};

Coachwork car(const CarLines& lines, Color body, Color top) {
    Coachwork car{.size = {lines.width, lines.roof, lines.length},
                  .wheelbase = lines.wheelbase,
                  .wheelRadius = lines.wheelRadius};
    const std::vector<Section> sections = lines.sections();
    car.paint = hull(sections).painted(body) + lines.cabin().shell().painted(top);
    car.glass = lines.cabin().windows(lines.panes).painted(palette::glass);
    const Vec3 mirror{lines.width / 2 + 0.04f, lines.waist + 0.08f, lines.cabinFloor.y - 0.3f};
    car.details = box({0.2f, 0.13f, 0.08f}).at(mirror).withMirror().painted(top.shaded(0.8f));
    // The first section is the tail and the last the nose. This has to follow the assignment to
    // details, which would wipe out the bumpers and arches.
    fitOut(car, sections.front(), sections.back());
    return car;
}

// Two stripes from the tail to the nose, over all but the windows.
Shape racingStripes(const CarLines& lines) {
    // In each Vec2, x is the place along the car and y the height. The strip lies to the right of
    // the middle, and the mirror at the end makes the second one.
    const auto stripe = [](Vec2 from, Vec2 to) {
        return face({{0.07f, from.y, from.x},
                     {0.07f, to.y, to.x},
                     {0.32f, to.y, to.x},
                     {0.32f, from.y, from.x}});
    };
    const std::vector<Section> cuts = lines.sections();
    // Cabin::shell lifts the middle of the roof by the same 0.07. If that changes, this must too,
    // or the stripe sinks in or floats.
    const float crown = lines.roof + 0.07f;
    Shape stripes = stripe({lines.cabinRoof.x + 0.2f, crown}, {lines.cabinRoof.y - 0.2f, crown});
    // One piece between each two neighbouring cuts, so that the stripes bend with the bonnet. The
    // piece that passes below the cabin is hidden inside it.
    for (std::size_t cut = 1; cut < cuts.size(); ++cut) {
        stripes += stripe({cuts[cut - 1].z, cuts[cut - 1].top}, {cuts[cut].z, cuts[cut].top});
    }
    return stripes.at({0, 0.02f, 0}).withMirror();
}

// An open load bed: a dark floor between low walls.
void addLoadBed(Coachwork& car, const CarLines& lines, Color color) {
    // For the pick-up the bed runs from -2.45 to -0.6, a length of 1.85. The cabin closes its
    // front, so only three walls are needed.
    const float back = -lines.length / 2 + 0.15f, length = lines.cabinFloor.x - back,
                side = lines.width / 2 - 0.12f;
    const Shape walls = box({0.14f, 0.3f, length}).at({side, 0, length / 2}).withMirror() +
                        box({2 * side, 0.3f, 0.12f});
    car.paint += walls.at({0, lines.waist + 0.04f, back}).painted(color);
    // Lies 0.03 above the waist, or the painted top of the hull would cover it.
    car.matt += sheet({2 * side, length})
                    .at({0, lines.waist + 0.03f, back + length / 2})
                    .painted(palette::gunmetal);
}

// Shared by pickUp and escortCar, so a change here moves the load bed of both.
const CarLines pickUpLines{.length = 5.2f,
                           .width = 2.05f,
                           .wheelbase = 3.2f,
                           .wheelRadius = 0.44f,
                           .waist = 1.18f,
                           .roof = 1.8f,
                           .cabinFloor = {-0.6f, 1.3f},
                           .cabinRoof = {-0.48f, 0.7f},
                           .panes = 1};

}  // namespace

Coachwork saloon(Color color) {
    return car({}, color, color);
}

// The cabin reaches back to -1.78 of a tail at -1.9, which leaves no boot. The waist and the two
// panes are the saloon's.
Coachwork hatchback(Color color) {
    return car({.length = 3.8f,
                .width = 1.8f,
                .wheelbase = 2.45f,
                .wheelRadius = 0.34f,
                .roof = 1.52f,
                .cabinFloor = {-1.78f, 1.0f},
                .cabinRoof = {-1.4f, 0.25f}},
               color, palette::white);
}

Coachwork taxi() {
    // The same defaults that saloon builds from, so the squares and the sign fit its doors and
    // roof.
    const CarLines lines;
    Coachwork cab = saloon(palette::yellow);
    for (float square = 0; square < 10; ++square) {
        // Even squares cover 0.5 to 0.72 of the doors' height and odd ones 0.72 to 0.94, which
        // makes a chequered band of two rows, ten squares long.
        const float row = std::fmod(square, 2.0f) * 0.22f;
        cab.details += lines.doors()
                           .patch(Vec2(square, square + 1) / 10.0f, row + Vec2(0.5f, 0.72f))
                           .withMirror()
                           .painted(palette::black);
    }
    // The base dips 0.01 into the raised roof and the sign 0.01 into the base, so that neither
    // seems to float.
    cab.matt += box({0.7f, 0.08f, 0.34f}).at({0, lines.roof + 0.1f, -0.3f}).painted(palette::black);
    cab.lamps +=
        box({0.62f, 0.18f, 0.24f}).at({0, lines.roof + 0.22f, -0.3f}).painted(palette::sunlight);
    return cab;
}

Coachwork pickUp(Color color) {
    Coachwork pickUp = car(pickUpLines, color, color);
    addLoadBed(pickUp, pickUpLines, color);
    // The crate's underside, at 1.2, sinks just below the bed's floor at 1.21.
    pickUp.matt +=
        box({0.8f, 0.5f, 0.9f}).turned({0, 8, 0}).at({-0.3f, 1.45f, -1.3f}).painted(palette::wood);
    return pickUp;
}

Coachwork limousine() {
    const CarLines lines{.length = 7.2f,
                         .width = 2.05f,
                         .wheelbase = 5,
                         .wheelRadius = 0.39f,
                         .waist = 1,
                         .roof = 1.52f,
                         .cabinFloor = {-2.6f, 2.1f},
                         .cabinRoof = {-2.05f, 1.4f},
                         .panes = 4};
    Coachwork limousine = car(lines, palette::white, palette::black);
    limousine.paint +=
        lines.doors().patch({0, 1}, {0.7f, 0.8f}).withMirror().painted(palette::gold);
    // The raised roof is at 0.07, so the glass has to lie above that to be seen.
    limousine.glass +=
        sheet({0.9f, 0.8f}).at({0, lines.roof + 0.09f, -0.9f}).painted(palette::glass);
    const Shape flag = beam({0, 0, 0}, {0, 0.55f, 0.01f}, 0.03f).painted(palette::gold) +
                       box({0.02f, 0.26f, 0.42f}).at({0, 0.42f, -0.21f}).painted(palette::red);
    // The bonnet is about 0.91 high here, so the pole's foot at 0.88 is sunk into it.
    limousine.details += flag.at({0.8f, 0.88f, 3.1f}).withMirror();
    return limousine;
}

Coachwork robbersCar() {
    const CarLines lines{.length = 4.9f,
                         .width = 2.05f,
                         .wheelbase = 2.95f,
                         .wheelRadius = 0.38f,
                         .roof = 1.36f,
                         .cabinFloor = {-1.8f, 0.75f},
                         .cabinRoof = {-0.95f, 0.05f},
                         .panes = 1};
    Coachwork getaway = car(lines, palette::red, palette::red);
    // Built standing on y = 0, so that the wing can be placed by the feet of its posts, which end
    // 0.03 inside the body.
    const Shape wing = box({1.9f, 0.06f, 0.38f}).at({0, 0.28f, 0}) +
                       box({0.08f, 0.28f, 0.2f}).at({0.65f, 0.14f, 0}).withMirror();
    const Shape scoop = bevelledBox({0.55f, 0.2f, 0.6f}, 0.05f).at({0, lines.waist, 1.35f});
    // These go into paint rather than details, so they still show from afar.
    getaway.paint +=
        (racingStripes(lines) + wing.at({0, lines.waist - 0.03f, -2.2f})).painted(palette::black) +
        scoop.painted(palette::silver);
    return getaway;
}

Coachwork policeCar() {
    const CarLines lines{.length = 4.8f, .width = 1.95f};
    Coachwork police = car(lines, palette::navy, palette::white);
    police.paint += lines.doors().patch({0, 1}, {0.1f, 1}).withMirror().painted(palette::white);
    // The badge stands 0.04 out from the side, clear of the white door patch, which is 0.025
    // proud.
    police.details += disc(0.17f, 6)
                          .turned({0, 0, -90})
                          .at({lines.width / 2 + 0.04f, 0.58f, 0.3f})
                          .withMirror()
                          .painted(palette::gold);
    // addVehicle hands this point on for the police lights, so the model's lamp is placed from it
    // as well and the two stay together.
    police.policeLamp = {0.36f, lines.roof + 0.22f, -0.25f};
    const Shape lamp = bevelledBox({0.5f, 0.17f, 0.3f}, 0.04f).at(*police.policeLamp);
    // A flipped copy instead of withMirror, because the two sides differ in colour.
    police.lamps += lamp.painted(palette::blue) + lamp.scaled({-1, 1, 1}).painted(palette::red);
    police.matt +=
        box({1.25f, 0.12f, 0.26f}).at({0, lines.roof + 0.11f, -0.25f}).painted(palette::silver);
    return police;
}

Coachwork oldCar() {
    const CarLines lines{.length = 4.3f,
                         .width = 1.8f,
                         .wheelbase = 2.7f,
                         .waist = 1.02f,
                         .roof = 1.6f,
                         .cabinFloor = {-1.45f, 0.8f},
                         .cabinRoof = {-0.9f, 0.4f}};
    const Color faded = lerp(palette::teal, palette::cream, 0.35f);
    Coachwork old = car(lines, faded, palette::cream);
    const Shape mudguard =
        ball(1, 8).scaled({0.2f, 0.3f, 0.62f}).at({0.82f, 0.66f, -lines.wheelbase / 2});
    // The mudguard is made for the right rear wheel, repeated one wheelbase ahead, and then
    // mirrored.
    const Shape body =
        old.paint + mudguard.inRow(2, worldForward * lines.wheelbase).withMirror().painted(faded);
    // The place of each vertex decides its rust: a sine of -0.5 or less keeps the colour, 0 mixes
    // the two evenly, and 0.5 or more gives plain rust. Going into matt takes the shine off the
    // body.
    old.matt += body.painted([](const Vertex& vertex) {
        return lerp(vertex.color, palette::rust,
                    smoothStep(-0.5f, 0.5f, std::sin(dot(vertex.position, {2.3f, 5.1f, 3.7f}))));
    });
    // As steel in the matt layer, the lamps no longer glow. Both layers have to be copied before
    // the next line empties them.
    old.matt += old.lamps.painted(palette::steel);
    old.paint = old.lamps = {};
    return old;
}

Coachwork escortCar() {
    const Color drab = palette::olive.shaded(1.15f);
    Coachwork escort = car(pickUpLines, drab, palette::sand.shaded(0.85f));
    addLoadBed(escort, pickUpLines, drab);
    // Modelled around its pivot, with the post below and the barrel rising slightly toward the
    // front. Placed at 2.15, it fires over the cabin's roof at 1.8.
    const Shape gun = cylinder(0.07f, 1, 6).at({0, -0.5f, 0}) + box({0.2f, 0.22f, 0.7f}) +
                      beam({0, 0, 0}, {0, 0.15f, 1.3f}, 0.08f) +
                      box({0.8f, 0.5f, 0.05f}).at({0, 0.05f, 0.4f});
    escort.matt += gun.at({0, 2.15f, -1.4f}).painted(palette::gunmetal);
    // The quarter turn points the axle along the car, so that the spare wheel lies flat against
    // the tail, which ends at -2.6.
    escort.details += wheel(0.38f).turned({0, 90, 0}).at({0, 1.05f, -2.7f});
    return escort;
}

}  // namespace content::vehicles
