// The harbour, the shore with its islets, and the bridges.
#include "content/maps/coast/making.h"
#include "content/maps/scenery/furnishings.h"
#include "content/maps/stage/water.h"
#include "content/models/buildings/airfield.h"
#include "content/models/buildings/bridges.h"
#include "content/models/buildings/harbour_works.h"
#include "content/models/buildings/roadside.h"
#include "content/models/nature/rocks.h"

namespace content::coast {
namespace {

using namespace palette;
using namespace places;

constexpr float quayWestEnd = 300, quayEastEnd = 820;

// On the quay's level, so callers give just map x and z.
Place onQuay(float x, float z, float heading = 0) {
    return {{x, cityLevel, z}, heading};
}

// Three walls, wide enough to hide where the ground falls to the basin.
void addQuayWalls(Scenery& scenery) {
    // The top of each wall is 0.03 above the paving, as two surfaces at one height would flicker.
    constexpr float width = 18, depth = 24, sideLength = 70, proud = 0.03f;
    const auto addWall = [&](Place top, float length) {
        const Plan plan = rectangle({length, width});
        // Heights here are relative to the quay, so -cityLevel is the sea's surface. The part
        // below it is painted from a lighter tone at the waterline down to the colour of the deep
        // bed, to look like wall seen through water.
        const Shape sunken =
            wallsOn(plan, -depth, -cityLevel, {}).painted([](const Vertex& vertex) {
                return vertex.position.y < -cityLevel ? deepBed : lerp(deepBed, shallowWater, 0.4f);
            });
        Prop wall{.body = lidOn(plan, proud, concrete) +
                          wallsOn(plan, -cityLevel, proud, {Facade::plain, concrete}) + sunken};
        wall.clutter = block({length, 0.25f, 0.6f}, yellow).at({0, 0, width / 2 - 0.3f});
        // Fenders begin 8 m from one end and stand 20 m apart: 26 along the front of 520 m, 3
        // along each side of 70 m.
        wall.clutter += block({1.4f, 3.6f, 0.9f}, rubber)
                            .at({8 - length / 2, -4.2f, width / 2})
                            .inRow(static_cast<int>(length / 20), {20, 0, 0});
        scenery.add(wall, top);
    };
    // A wall's own +z side is its outer face, so the heading points it at the water. The middle
    // lies half a width inside the quay's edge, which puts that face exactly on the edge.
    addWall(onQuay((quayWestEnd + quayEastEnd) / 2, quayEdge + width / 2, 180),
            quayEastEnd - quayWestEnd);
    // The side walls start at z = -752, where the front wall's back is, so the walls meet without
    // overlapping.
    addWall(onQuay(quayWestEnd + width / 2, quayEdge + width + sideLength / 2, 270), sideLength);
    addWall(onQuay(quayEastEnd - width / 2, quayEdge + width + sideLength / 2, 90), sideLength);
}

void addWarehouses(Scenery& scenery) {
    constexpr Color paints[] = {Color::hex(0x6fa3d8), cream, Color::hex(0xd9805c),
                                Color::hex(0x86bfae)};
    // Rows and columns follow the lanes: the middles of the gaps between x = 594, 650 and 706 are
    // 622 and 678, the x of warehouseLanes. Move one and the other must follow.
    for (const float z : {warehouseLanes[0].position.z, warehouseLanes[2].position.z}) {
        for (const float x : {594, 650, 706})
            scenery.add(warehouse({52, 13, 36}, scenery.random.oneOf(paints)), onQuay(x, z, 90));
    }
    for (const float x : {385, 470})
        scenery.add(warehouse({62, 12, 34}, scenery.random.oneOf(paints)), onQuay(x, -605));
    for (const float x : {360, 368, 430, 500})
        scenery.add({.trim = parkedLorry(anyCarPaint(scenery.random), white)}, onQuay(x, -634));
}

// The stride is in map axes, whatever way the boats face.
void addBoats(Scenery& scenery, Place first, int count, Vec3 stride) {
    for (int boat = 0; boat < count; ++boat) {
        const Color paint = anyCarPaint(scenery.random);
        scenery.add({.body = scenery.random.chance(0.6f) ? sailingBoat(paint) : fishingBoat(paint)},
                    first.shifted(stride * static_cast<float>(boat)));
    }
}

void addMarina(Scenery& scenery, Place foot) {
    scenery.add(jetty(84), foot);
    // One row on each side of the jetty, bows turned opposite ways. The foot's height is taken off
    // again to bring the boats down to the sea; they lie from 52 to 79 m out along the jetty's 84.
    for (const float side : {-1, 1})
        addBoats(scenery, foot.moved({9 * side, -foot.position.y, 52}).turned(90 * side), 4,
                 {0, 0, -9});
}

void addBeachLife(Scenery& scenery) {
    Random& random = scenery.random;
    // The beach faces south, so its heading is set to 0 to lay the plot out along the map's axes.
    scenery.scatter({beach.headed(0), {440, 110}}, 9, [&](Vec2 point) {
        const float height = scenery.ground->heightAt(point);
        if (!scenery.isFree(point)) return;
        // Height above the sea sorts the beach into bands: parasols on the lower sand, palms
        // behind them, and a narrow bare strip between 2.6 and 2.8.
        if (height > 0.8f && height < 2.6f && random.chance(0.3f))
            scenery.add(parasol(anyCarPaint(random)), scenery.onGround(point, random.around(40)));
        if (height > 2.8f && height < 4.6f && random.chance(0.25f))
            scenery.plant(TreeKind::palm, point);
    });
}

void strewRocks(Scenery& scenery, const Plot& shore, float share) {
    Random& random = scenery.random;
    scenery.scatter(shore, 9, [&](Vec2 point) {
        // Keeps to a band from 2 m under the sea to 2 m above it, so the rocks trace the shoreline
        // whatever its shape. Free land isn't asked for.
        if (std::abs(scenery.ground->heightAt(point)) > 2 || !random.chance(share)) return;
        scenery.add({.trim = crag(random.between(4.0f, 11.0f), rock, random)},
                    scenery.onGround(point));
    });
}

void addIslets(Scenery& scenery) {
    // Height tells rugged islets from low ones: those at 26 and 16 get the dense share, those at 5
    // and 6 the sparse one.
    for (const Place& islet : {rescueIslet, rockIslet, palmIslet, farIslet})
        strewRocks(scenery, {islet, 70}, islet.position.y > 10 ? 0.45f : 0.1f);
    for (const Place& islet : {rescueIslet, palmIslet, farIslet}) {
        scenery.scatter({islet, 46}, 11, [&](Vec2 point) {
            if (scenery.isFree(point) && scenery.ground->heightAt(point) > 1 &&
                scenery.random.chance(0.55f))
                scenery.plant(TreeKind::palm, point);
        });
        // Taken after the palms are planted; taken before, isFree would refuse them. The rocky
        // islet is in neither step.
        scenery.take({islet, isletRadius});
    }
}

}  // namespace

void addHarbour(Scenery& scenery) {
    // Covers x from 300 to 820 and z from -770 to -566, so the paving ends exactly at the quay's
    // edge.
    scenery.pave({{onQuay(560, -668), {quayEastEnd - quayWestEnd, 204}}, Color::hex(0xaeadaa)});
    addQuayWalls(scenery);
    addWarehouses(scenery);
    // The deck height is passed on from shipDeck, so the model's deck meets the place that others
    // use to stand on it.
    scenery.add(containerShip(shipDeck.position.y, scenery.random), ship);
    scenery.add(gantryCrane(red), onQuay(482, quayEdge + 12, 180));
    for (const float x : {545, 610})
        scenery.add(gantryCrane(x < 600 ? yellow : red), onQuay(x, quayEdge + 12, 180));
    for (const float x : {470, 486, 502, 518, 534, 550}) {
        for (const float z : {-694, -724})
            scenery.add(containerStack(6, 3, scenery.random), onQuay(x, z, 90));
    }
    for (const float z : {-700, -730}) {
        for (const float x : {752, 784}) scenery.add(fuelTank(11, 13, teal), onQuay(x, z));
    }
    // At 0.05 the slab lines clear the wall tops at 0.03, and they stop 1 m short of the quay's
    // edges.
    markSlabs(scenery, {onQuay(560, -725).above(0.05f), {quayEastEnd - quayWestEnd - 2, 88}});
    // Thirteen dashes of 6 m with gaps of 5 m, beginning at x = 325.
    scenery.mark(sheet({6, 0.4f}).inRow(13, {11, 0, 0}).painted(yellow), onQuay(325, -748));
    // Five boats, from x = 690 to 778, 5 m off the quay wall.
    addBoats(scenery, {{690, seaLevel, quayEdge - 5}, 90}, 5, {22, 0, 0});
}

void addShore(Scenery& scenery) {
    scenery.add(lighthouseTower(), lighthouse);
    scenery.take({lighthouse, 30});
    // Ends on the junction of the coast road, so that the two join.
    scenery.addTrack({lighthouse, {-835, 0, -720}, {-805, 0, -660}, junctions::lighthouseTurn}, 5,
                     sand);
    strewRocks(scenery, {lighthouse, 190}, 0.4f);
    addMarina(scenery, {{190, 1.8f, -692}, 180});
    addBeachLife(scenery);
    addIslets(scenery);
    for (const Place& mooring :
         {Place{{20, seaLevel, -790}, 70}, Place{{-260, seaLevel, -780}, 120},
          Place{{640, seaLevel, -930}, 250}, lake.shifted({-70, 0, 70})}) {
        // These are movers, not props, so castShadows bakes no shadow beneath them that would stay
        // behind when they drift. The one on the lake takes its height from there.
        scenery.movers.push_back(
            {"Boat", mooring, share(sailingBoat(anyCarPaint(scenery.random))), Motion::drifting});
    }
    // The colour changes at x = 500: red at 330 and 480, green at 630 and 780.
    for (const float x : {330, 480, 630, 780})
        scenery.add({.trim = buoy(x < 500 ? red : green)}, {{x, seaLevel, -870}});
}

void addBridges(Scenery& scenery) {
    // The main span is the river's width and 12 m more on either side.
    constexpr float span = riverWidth + 24, drop = 22;
    // Relies on the order of the bridges in the road graph: the southern one first, then the
    // northern. Another order would swap the two designs.
    const Bridge &south = roads().bridges()[0], &north = roads().bridges()[1];
    scenery.add(cableBridge({south.length(), span, drop}, red), south.middle());
    scenery.add(archBridge({north.length(), span, drop}, teal), north.middle());
}

}  // namespace content::coast
