/*
 * Composes ready-made arrangements out of props, patches, markings, trees and movers, and puts
 * them into a Scenery. Shapes are built around the origin with z pointing ahead, and a Place then
 * sets them on the map. Some arrangements look for free land first, while others build wherever
 * they are told, so their callers choose the spot. What is added or paved takes its land, which
 * makes the order of calls matter: a later arrangement gives way to an earlier one only if it
 * asks. Choices left to chance come from the scenery's own random numbers, so an extra draw
 * changes all that follow in the same region.
 */
#include "content/maps/scenery/furnishings.h"

#include "content/models/buildings/airfield.h"
#include "content/models/buildings/houses.h"
#include "content/models/buildings/roadside.h"
#include "content/models/nature/animals.h"

namespace content {
namespace {

using namespace palette;

Shape ring(float radius, float width) {
    return lathed({{radius, 0}, {radius - width, 0}}, 40);
}

// Compares the ground at the plot's corners with the height of its centre, so the centre must
// already stand on the ground. Bumps between the corners go unnoticed.
bool isLevel(const Scenery& scenery, const Plot& plot) {
    constexpr float tolerance = 1.3f;
    return std::ranges::all_of(outlineOf(plot), [&](Vec3 corner) {
        return std::abs(scenery.ground->heightAt(onMap(corner)) - plot.centre().position.y) <
               tolerance;
    });
}

}  // namespace

void markHelipad(Scenery& scenery, Place place, Color color) {
    // Two uprights and a crossbar form an H. The uprights span 1.8 to 3 on either side, and the
    // bar is 3.6 wide, so it just meets their inner edges without overlapping.
    const Shape letter = sheet({1.2f, 8}).at({2.4f, 0, 0}).withMirror() + sheet({3.6f, 1.2f});
    // The disc comes first because paint laid later covers it. The white ring runs from 10.9 to
    // 11.4 and so hides the disc's rim at 11.
    scenery.mark(disc(11, 28).painted(color.withAlpha(0.75f)) +
                     (ring(11.4f, 0.5f) + letter).painted(white) + ring(8, 0.6f).painted(yellow),
                 place);
}

void markSlabs(Scenery& scenery, const Plot& apron) {
    constexpr float slab = 11, joint = 0.16f;
    const auto joints = [](Vec2 size) {
        // One joint more than the whole slabs that fit, centred on the apron: a width of 50 gives
        // 5 joints, from -22 to 22. The second call swaps the sides and turns the result for the
        // joints that run the other way.
        const int count = static_cast<int>(size.x / slab) + 1;
        return sheet({joint, size.y})
            .inRow(count, {slab, 0, 0})
            .at({-slab * (count - 1) / 2, 0, 0});
    };
    const Vec2 size = apron.size();
    scenery.mark((joints(size) + joints({size.y, size.x}).turned({0, 90, 0}))
                     .painted(black.withAlpha(0.22f)),
                 apron.centre());
}

void addHangar(Scenery& scenery, Place spot, Color roof) {
    constexpr Vec3 size{36, 14, 28};
    constexpr float forecourt = 20;
    // The hall is set back by half its depth, so its front stands 20 ahead of the spot, and is
    // turned to face it. The marked square reaches 10 ahead, which leaves another 10 clear before
    // the front.
    scenery.add(archedHall(size, roof, white), spot.ahead(forecourt + size.z / 2).turned(180));
    const Shape arrow =
        face({{-3, 0, 0}, {0, 0, 4.5f}, {3, 0, 0}}) + sheet({2.2f, 4.5f}).at({0, 0, -2.25f});
    // Each border strip is longer than the square by its own width, 20.6 for 20, so that the four
    // of them close the corners.
    scenery.mark(sheet({20, 20}).painted(orange.withAlpha(0.7f)) +
                     (sheet({20.6f, 0.6f}).at({0, 0, 10}).inRing(4) + arrow).painted(white),
                 spot);
}

void addOnPole(Scenery& scenery, Place foot, float height, const Shape& cloth) {
    constexpr float downwind = 50;
    scenery.add(pole(height), foot);
    // The heading replaces that of the foot, so all cloths stream the same way however their poles
    // are turned.
    scenery.movers.push_back(
        {"Flag", foot.above(height).headed(downwind), share(cloth), Motion::fluttering});
}

void addMill(Scenery& scenery, Place place, const Prop& building, const Shape& rotor, Vec3 hub) {
    scenery.add(building, place);
    // The rotor is a mover, which add() does not count, so the land around the building is taken
    // here.
    scenery.take({place, 14});
    // A random starting angle keeps several mills from turning in step.
    scenery.movers.push_back({"Mill", place.moved(hub),
                              share(rotor.turned({0, 0, scenery.random.around(60)})),
                              Motion::turning});
}

Color anyCarPaint(Random& random) {
    constexpr Color paints[] = {red, blue, white, yellow, teal, silver, orange, navy};
    return random.oneOf(paints);
}

void addCarPark(Scenery& scenery, Place place, int bays) {
    constexpr Vec2 bay{3.2f, 6};
    scenery.pave({{place, {bay.x * bays + 3, bay.y + 5}}, steel});
    // The left end of the row, from which both lines and cars are counted. Five bays have six
    // lines, from -8 to 8 about the middle, and cars at -6.4 to 6.4.
    const Place first = place.toTheRight(-bay.x * bays / 2);
    scenery.mark(sheet({0.18f, bay.y}).inRow(bays + 1, {bay.x, 0, 0}), first);
    for (int number = 0; number < bays; ++number) {
        if (scenery.random.chance(0.75f))
            scenery.add({.trim = parkedCar(anyCarPaint(scenery.random))},
                        first.toTheRight(bay.x * (number + 0.5f)));
    }
}

void addHome(Scenery& scenery, Place place, Vec3 size) {
    Random& random = scenery.random;
    // The garden reaches 5.5 beyond each wall. The path starts at the front wall and is 12 long,
    // so it runs on 6.5 past the garden's edge. Neither the land nor its slope is tested here:
    // lineWithHouses() does that beforehand.
    scenery.pave(
        {{place, onMap(size) + 11.0f}, lerp(grass, meadow, random.fraction()).shaded(1.06f)});
    scenery.pave({{place.ahead(size.z / 2 + 6), {2.5f, 12}}, sand});
    scenery.add(house(size, random), place);
    const Vec3 backCorner(size.x / 2 + 3, 0, -size.z / 2 - 4);
    scenery.plant(random.chance(0.3f) ? TreeKind::blossom : TreeKind::oak,
                  place.moved(backCorner).spot(), 0.6f);
    scenery.plant(TreeKind::bush, place.moved({-size.x / 2 - 2, 0, size.z / 2 + 2}).spot(), 0.7f);
}

void lineWithHouses(Scenery& scenery, const Path& road, bool (*isWanted)(Place lot)) {
    constexpr float spacing = 31, setBack = 27;
    Random& random = scenery.random;
    const float length = lengthOf(road);
    for (float along = spacing; along < length; along += spacing) {
        for (const float side : {-1, 1}) {
            // Put on the ground before isLevel() sees it, since that test measures from the lot's
            // own height. The turn makes the house face the road from either side.
            const Place lot = scenery.onGround(
                placeAlong(road, along).toTheRight(side * setBack).turned(-90 * side));
            const Vec3 size(random.between(11.0f, 16.0f), random.chance(0.4f) ? 10.5f : 7.5f,
                            random.between(8.0f, 10.0f));
            const Plot plot(lot, onMap(size) + 4.0f);
            // Homes take their land as they are built, so later lots see them. The spacing leaves
            // room for the widest garden, 16 + 11 = 27 of 31.
            if (isWanted(lot) && random.chance(0.85f) && scenery.isFree(plot) &&
                isLevel(scenery, plot))
                addHome(scenery, lot, size);
        }
    }
}

void addPasture(Scenery& scenery, const Plot& field) {
    // Has to come before pave(), which takes the field itself.
    if (!scenery.isFree(field)) return;
    Random& random = scenery.random;
    const bool sheep = random.chance(0.5f);
    scenery.pave({field, meadow.shaded(1.04f), 3});
    scenery.addFence(outlineOf(field), railFence, sheep ? wood : white);
    // The smaller plot keeps the animals 6 away from the fence.
    scenery.scatter(field.grown(-6), 14, [&](Vec2 point) {
        const Prop animal = sheep ? grazingSheep() : grazingCow(random.chance(0.5f) ? rust : black);
        if (random.chance(0.6f)) scenery.add(animal, scenery.onGround(point, random.around(180)));
    });
}

void addOrchard(Scenery& scenery, const Plot& field, TreeKind kind) {
    constexpr float spacing = 10;
    const Vec2 half = field.size() / 2.0f;
    // Trees start on the field's edge: a field of 40 by 30 has room for 5 by 4 of them, less those
    // that would stand on taken land.
    for (float x = -half.x; x <= half.x; x += spacing) {
        for (float z = -half.y; z <= half.y; z += spacing) {
            const Vec2 point = field.centre().moved({x, 0, z}).spot();
            if (scenery.isFree(point)) scenery.plant(kind, point, 0.6f);
        }
    }
    // Taken only after planting, or the test for free land would turn down every tree.
    scenery.take(field.grown(spacing / 2));
}

void addFootballGround(Scenery& scenery, Place place) {
    constexpr Vec2 pitch{46, 78};
    constexpr float line = 0.35f;
    scenery.pave({{place, pitch - 14.0f, 18}, brick});
    // Turned by a quarter with its sides swapped, the grass covers the same ground as the pitch
    // and 1.5 beyond each line.
    scenery.pave({{place.turned(90), {pitch.y + 3, pitch.x + 3}}, green.shaded(0.95f), 0, 13});
    const auto lines = [](Vec2 size) {
        return sheet({line, size.y}).at({size.x / 2, 0, 0}).inRing(2) +
               sheet({size.x, line}).at({0, 0, size.y / 2}).inRing(2);
    };
    // The penalty areas are 11 deep and centred 5.5 inside the goal lines, so their outer lines
    // fall on those at 39 from the middle.
    scenery.mark(lines(pitch) + sheet({pitch.x, line}) + ring(7, line) +
                     lines({24, 11}).at({0, 0, pitch.y / 2 - 5.5f}).inRing(2),
                 place);
    const Shape goal = (strut({3.6f, 0, 0}, {3.6f, 2.4f, 0}, 0.2f).withMirror() +
                        strut({-3.6f, 2.4f, 0}, {3.6f, 2.4f, 0}, 0.2f))
                           .at({0, 0, pitch.y / 2});
    Shape stand;
    // Every tier is a block from the ground up, and they rise away from the pitch from 1.2 to 6.
    // The half turn of inRing() gives the other stand the same outward rise.
    for (int tier = 0; tier < 5; ++tier)
        stand +=
            block({1.6f, 1.2f * (tier + 1), 56}, tier % 2 ? white : blue).at({1.6f * tier, 0, 0});
    stand += box({8, 0.4f, 58}).at({3.6f, 10, 0}).painted(white) +
             strut({7, 6, -26}, {7, 10, -26}, 0.5f).inRow(3, {0, 0, 26});
    scenery.add({.body = stand.at({pitch.x / 2 + 13, 0, 0}).inRing(2), .clutter = goal.inRing(2)},
                place);
}

void addPowerLine(Scenery& scenery, const Path& line) {
    constexpr float span = 105, sidestep = 6;
    const float length = lengthOf(line);
    std::vector<Place> feet;
    for (float along = 0; along < length; along += span) {
        // A step aside also moves the pylons that follow, as each span is measured from where the
        // last one stands: if the second moves from 105 to 117, the third is tried at 222.
        while (along < length && !scenery.isFree(Plot(placeAlong(line, along), sidestep)))
            along += sidestep;
        feet.push_back(scenery.onGround(placeAlong(line, along)));
        scenery.add(pylon(), feet.back());
    }
    for (std::size_t next = 1; next < feet.size(); ++next) {
        // Wires go straight into the props and not through add(), so the land beneath them stays
        // free.
        for (const Vec3 hook : pylonHooks)
            scenery.props.push_back(wire(feet[next - 1].moved(hook), feet[next].moved(hook)));
    }
}

}  // namespace content
