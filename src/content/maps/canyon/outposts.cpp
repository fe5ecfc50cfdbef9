// What people have built far out in the desert.
#include "content/maps/canyon/making.h"
#include "content/maps/scenery/furnishings.h"
#include "content/models/buildings/airfield.h"
#include "content/models/buildings/houses.h"
#include "content/models/buildings/roadside.h"
#include "content/models/desert/desert_works.h"
#include "content/models/desert/frontier_buildings.h"
#include "content/models/nature/animals.h"

namespace content::canyon {
namespace {

using namespace palette;
using namespace places;

// Puts the ranch, round fields, mine, oil field, solar farm, pueblo, windpumps, range fence and
// billboards into the one Scenery that addOutposts hands from step to step. Small helpers for
// tracks, cattle and windpumps serve several of them. Nearly all variety is drawn from
// scenery.random, so an added or dropped draw changes what is built after it. Positions are mostly
// fixed by hand and put down without a test; only the billboards, which come last, look for free
// land first.
void addTrackToRoad(Scenery& scenery, Place from) {
    scenery.addTrack({from, roads().nearest(from.spot())}, 6, dust);
}

// Half of the scattered points get a cow, so a range holds about half as many as the spacing of 11
// allows.
void addCattle(Scenery& scenery, const Plot& range) {
    Random& random = scenery.random;
    scenery.scatter(range, 11, [&](Vec2 point) {
        if (random.chance(0.5f))
            scenery.add(grazingCow(random.chance(0.5f) ? bark : black),
                        scenery.onGround(point, random.around(180)));
    });
}

// The heading is the same for every windpump, so that all wheels face one wind. The tank is put on
// the ground again after the step aside, since toTheRight keeps the height of the foot.
void addWindpump(Scenery& scenery, Vec2 point) {
    constexpr float intoTheWind = 230;
    const Place foot = scenery.onGround(point, intoTheWind);
    scenery.patches.push_back({{foot, 20}, lerp(grass, sage, 0.5f).withAlpha(0.8f), 16});
    addMill(scenery, foot, windpumpTower(), windpumpWheel(), windpumpHub);
    scenery.add(stockTank(), scenery.onGround(foot.toTheRight(8)));
    addCattle(scenery, {foot.toTheRight(24), 12});
}

void addRanch(Scenery& scenery) {
    scenery.pave({{ranch, 34}, dust, 14});
    addTrackToRoad(scenery, ranch);
    // The land in front of the yard is taken as well, so that what later asks isFree leaves the
    // ranch its open view to the west, where heading 270 looks.
    scenery.take({ranch.ahead(40), 40});
    scenery.add(barn(), ranch.ahead(-30));
    // North of the yard and turned back by 90, the home looks south across it.
    addHome(scenery, ranch.toTheRight(32).turned(-90), {17, 7.5f, 10});
    scenery.add(silo(), ranch.moved({20, 0, -32}));
    const Plot corral(ranch.toTheRight(-45), {36, 50});
    scenery.pave({corral, lerp(soil, ochre, 0.5f), 3});
    scenery.addFence(outlineOf(corral), railFence, white);
    // Shrunk by 4 on each side, so that no cow stands in the fence.
    addCattle(scenery, corral.grown(-4));
}

void addRoundField(Scenery& scenery, Place middle) {
    constexpr Color crops[] = {grass, leaf, meadow};
    const Color crop = scenery.random.oneOf(crops);
    // From the outside in, each disc covers the middle of the last and leaves a band 62 / 8 = 7.75
    // wide. The radii are 62, 54.25 and so on down to 7.75, with every second band darker.
    for (int ring = 0; ring < 8; ++ring)
        scenery.pave(
            {{middle, roundFieldRadius * (1 - ring / 8.0f)}, crop.shaded(ring % 2 ? 0.9f : 1)});
    scenery.add(irrigationBoom(roundFieldRadius), middle.turned(scenery.random.around(180)));
}

void addMine(Scenery& scenery) {
    Random& random = scenery.random;
    scenery.pave({{mine, 58}, lerp(rock, ochre, 0.45f), 20});
    addTrackToRoad(scenery, mine.ahead(-18));
    // Wider than the paved 58, so that the sheds, heaps and lorries all stand on taken land.
    scenery.take({mine, 95});
    addMill(scenery, mine, headframe(), headframeWheel(), headframeHub);
    for (const float east : {-10, 14, 38})
        scenery.add(gabled({15, 6, 9}, 2.4f, {Facade::sash, wood}, rust),
                    mine.shifted({east, 0, 36}));
    // Here y is the height of the heap and not a position: it shapes the column, and flat() keeps
    // it out of the shift.
    for (const Vec3 heap : {Vec3{-38, 13, -8}, {-26, 9, -34}, {-44, 8, 20}})
        scenery.add(
            {.body = column(heap.y * 1.5f, 1, heap.y, lerp(rock, teal, random.between(0.0f, 0.3f)))
                         .faceted()},
            mine.shifted(flat(heap)));
    for (const float east : {8, 18})
        scenery.add({.trim = parkedLorry(yellow, yellow).scaled(1.4f)},
                    mine.shifted({east, 0, -36}));
}

void addPumpjack(Scenery& scenery, Place place, float pace) {
    // The crank's pin rises and falls just as far as the rear of the beam.
    const float nod = std::sin(toRadians(nodDegrees));
    // Seen from the pivot, the beam's end lies behind and so has a negative z. Its distance times
    // the sine of the nod is how far it rises and falls, which has to be the crank's radius if the
    // rods are to keep their length.
    const Vec3 beamEnd = pumpjackBeamEnd - pumpjackPivot;
    CrankRods rods{.pinRadius = -beamEnd.z * nod,
                   .length = pumpjackBeamEnd.y - pumpjackShaft.y,
                   .forwardAtBottom = -beamEnd.y * nod};
    scenery.add(pumpjack(), place);
    scenery.movers.push_back({"Pumpjack", place.moved(pumpjackPivot), share(pumpjackBeam(yellow)),
                              Motion::nodding, pace});
    // The mesh is made to the length worked out above, and must be set before rods is handed to
    // the crank. Beam and crank get the same pace, or the rods would part from the beam.
    rods.mesh = share(pumpjackRods(rods.length));
    scenery.movers.push_back({"Crank", place.moved(pumpjackShaft),
                              share(pumpjackCrank(rods.pinRadius, red)), Motion::cranking, pace,
                              rods});
}

void addOilField(Scenery& scenery) {
    addTrackToRoad(scenery, oilField);
    // Sunk by 1, so that no gap shows under a tank where the ground slopes.
    for (const float east : {-8, 8})
        scenery.add(fuelTank(6, 9, black),
                    scenery.onGround(oilField.shifted({east, 0, -12})).above(-1));
    // Five wells, at 20, 92, 164, 236 and 308 degrees. The pace grows with the bearing, from 0.82
    // to 1.14, so that they don't nod in step.
    for (float bearing = 20; bearing < 360; bearing += 72) {
        const Place well =
            scenery.onGround(oilField.headed(bearing).ahead(scenery.random.between(38.0f, 58.0f)));
        scenery.addTrack({oilField, well}, 4, dust);
        scenery.pave({{well, 10}, dust, 5});
        addPumpjack(scenery, well.headed(70), lerp(0.8f, 1.2f, bearing / 360));
    }
}

void addSolarFarm(Scenery& scenery) {
    const Plot grounds(solarFarm, {136, 116});
    scenery.pave({grounds, dust, 6});
    scenery.addFence(outlineOf(grounds), railFence, silver);
    // Nine pairs of rows. At 57 long and 32 off the middle they leave an aisle of 7 between them
    // and 7.5 to the fence at 68. The shifts follow the map's axes, so they fit the grounds only
    // while solarFarm has heading 0.
    for (float north = -48; north <= 48; north += 12) {
        for (const float east : {-32, 32})
            scenery.add(solarRow(57), solarFarm.shifted({east, 0, north}));
    }
}

// Its houses stand round a court, on top of a mesa.
void addPueblo(Scenery& scenery) {
    Random& random = scenery.random;
    // Thirteen houses, from 40 to 328 degrees, which leaves the court open to the north. Their
    // middles are at most 48 out; addOnCap keeps its plants 62 away to clear them.
    for (float bearing = 40; bearing < 330; bearing += 24) {
        const Place lot =
            puebloMesa.top().headed(bearing).ahead(random.between(36.0f, 48.0f)).turned(180);
        scenery.add(adobeHouse({14, random.chance(0.6f) ? 7.6f : 4, 12}, random), lot);
    }
}

// The ranch's range ends at the highway.
void addRangeFence(Scenery& scenery) {
    const Path highway = roads().route({junctions::ranchTurn, junctions::damTurn}, 17);
    scenery.addFence(resampled(stretchOf(highway, 40, lengthOf(highway) * 0.7f), 28), railFence,
                     wood);
}

void addBillboards(Scenery& scenery) {
    constexpr float spacing = 430;
    for (const Road& road : roads().roads()) {
        // A road of 1000 gets boards at 143 and 573, and one shorter than 143 gets none.
        for (float along = spacing / 3; along < lengthOf(road.centre); along += spacing) {
            const Place onRoad = placeAlong(road.centre, along),
                        foot = scenery.onGround(onRoad.toTheRight(24));
            if (!roads().isOnBridge(onRoad) && scenery.isFree(Plot(foot, 6)))
                scenery.add(billboard(scenery.random.oneOf(std::array{red, teal, blue})), foot);
        }
    }
}

}  // namespace

void addOutposts(Scenery& scenery) {
    addRanch(scenery);
    for (const Place& field : roundFields) addRoundField(scenery, field);
    addMine(scenery);
    addOilField(scenery);
    addSolarFarm(scenery);
    addPueblo(scenery);
    // The first is given from the ranch, and comes to x 1055, z 120, on land the ranch has taken.
    // addWindpump doesn't ask whether a spot is free, so a new one has to be chosen clear of the
    // rest.
    for (const Vec2 well : {ranch.moved({30, 0, 45}).spot(),
                            Vec2{70, 300},
                            {250, -380},
                            {-560, -560},
                            {820, 560},
                            {780, -720},
                            {-960, -250}})
        addWindpump(scenery, well);
    addRangeFence(scenery);
    addBillboards(scenery);
}

}  // namespace content::canyon
