// The town, with the truck stop and the caravans on its outskirts.
#include "content/maps/canyon/making.h"
#include "content/maps/scenery/furnishings.h"
#include "content/models/buildings/city_buildings.h"
#include "content/models/buildings/houses.h"
#include "content/models/buildings/roadside.h"
#include "content/models/desert/frontier_buildings.h"

namespace content::canyon {
namespace {

using namespace palette;
using namespace places;

// Lays out the plaza, the truck stop and the caravans at fixed places, then lines the roads with
// buildings. For that, visitLots walks along a road and hands a lot on each side to a callback,
// which decides whether anything is built there. Shops get the main street before homes are tried
// along every road, and both are built only where the land is free. So the fixed places have to
// come first, and the shops before the homes.
constexpr Color yard = lerp(dust, ochre, 0.4f);
constexpr Color lawn = lerp(grass, sage, 0.3f);

void addPlaza(Scenery& scenery) {
    // The block's 100 less 20 leaves 10 on each side for the streets.
    scenery.pave({{plaza, Vec2(blockPitch - 20)}, lerp(cream, brick, 0.25f)});
    for (const float east : {-21, 21})
        scenery.pave({{plaza.shifted({east, 0, -16}), {18, 30}, 3}, lawn});
    scenery.add(missionChurch(), plaza.ahead(22).turned(180));
    scenery.add(fountain(), plaza.ahead(-16));
    for (const float north : {-32, -16, 0, 16, 32}) {
        for (const float east : {-34, 34})
            scenery.plant(TreeKind::palm, plaza.shifted({east, 0, north}).spot(), 1.1f);
    }
}

// Each lot faces the road, with its middle that far back from it.
void visitLots(const Path& road, float setBack, float spacing, auto visitor) {
    const float length = lengthOf(road);
    // The ends are left out to keep the junctions clear. A block of 100 at a spacing of 15 has
    // lots at 20, 35, 50, 65 and 80, on both sides; a road of 35 or less has none.
    for (float along = 20; along < length - 15; along += spacing) {
        for (const float side : {-1, 1})
            visitor(placeAlong(road, along).toTheRight(side * setBack).turned(-90 * side));
    }
}

void addShop(Scenery& scenery, Place lot) {
    Random& random = scenery.random;
    // At most 12.5 wide, so that shops 15 apart keep a gap of at least 2.5.
    const Vec3 size(random.between(10.5f, 12.5f), random.chance(0.6f) ? 9.8f : 6.8f, 15);
    if (!scenery.isFree(Plot(lot, 3))) return;
    scenery.add(storefront(size, random), lot);
    // The lot's middle is 23 from the road's, so the car stands 9 from it, alongside the road.
    if (random.chance(0.4f))
        scenery.add({.trim = parkedCar(anyCarPaint(random))}, lot.ahead(14).turned(90));
}

void addAdobeHome(Scenery& scenery, Place lot) {
    Random& random = scenery.random;
    const Vec3 size(random.between(11.0f, 15.0f), random.chance(0.45f) ? 7.6f : 4,
                    random.between(8.0f, 11.0f));
    // The whole footprint has to be free here, as homes are tried along every road and meet
    // junctions, bridges' ends and other buildings.
    if (!scenery.isFree(Plot(lot, onMap(size)))) return;
    if (random.chance(0.5f))
        scenery.patches.push_back({{lot.ahead(-3), onMap(size) + 9.0f}, lawn, 2});
    scenery.add(random.chance(0.7f)
                    ? adobeHouse(size, random)
                    : gabled({size.x, 6, size.z}, 2.2f, {Facade::cottage, cream}, roofTile),
                lot);
    // Palm is listed twice, so that half of the gardens get one.
    constexpr TreeKind gardenTrees[] = {TreeKind::palm, TreeKind::palm, TreeKind::birch,
                                        TreeKind::juniper};
    scenery.plant(random.oneOf(gardenTrees), lot.moved({size.x / 2, 0, -size.z / 2 - 4}).spot(),
                  0.9f);
}

void addTruckStop(Scenery& scenery) {
    scenery.pave({{truckStop.ahead(8), {130, 62}}, lerp(concrete, steel, 0.4f)});
    scenery.add(fillingStation(), truckStop.shifted({30, 0, 14}));
    scenery.add(motel(), truckStop.shifted({-35, 0, -12}));
    for (const float east : {-52, -46, -34})
        scenery.add({.trim = parkedLorry(anyCarPaint(scenery.random), white)},
                    truckStop.shifted({east, 0, 20}).turned(20));
    addCarPark(scenery, truckStop.shifted({2, 0, 4}).turned(90), 5);
    // The paving ends at 23 south of the truck stop, so the palms stand just off it.
    for (const float east : {-68, -8, 52, 66})
        scenery.plant(TreeKind::palm, truckStop.shifted({east, 0, -24}).spot(), 1.2f);
}

void addCaravans(Scenery& scenery) {
    scenery.pave({{caravanPark, 42}, yard, 10});
    scenery.addTrack({caravanPark, roads().nearest({570, -360})}, 5, dust);
    // Eleven pitches, from 30 to 330 degrees. The gap to the north is where the track leaves for
    // the town.
    for (float bearing = 30; bearing < 340; bearing += 30) {
        const Place pitch = caravanPark.headed(bearing).ahead(30);
        scenery.add({.trim = caravan(anyCarPaint(scenery.random))}, pitch.turned(25));
        if (scenery.random.chance(0.5f)) scenery.plant(TreeKind::palm, pitch.ahead(11).spot());
    }
}

}  // namespace

void addTown(Scenery& scenery) {
    using junctions::town;
    // Centred on the grid of streets, which measures 300 by 200, with 40 to spare on every side.
    scenery.patches.push_back({{townBlock(1, 0).ahead(blockPitch / 2), {380, 280}}, yard, 50});
    addPlaza(scenery);
    scenery.add(waterTower(), waterTowerFoot);
    addTruckStop(scenery);
    addCaravans(scenery);
    // Each block is a path of its own, so that visitLots leaves out the crossings between them
    // too.
    for (int avenue = 1; avenue < avenueCount; ++avenue)
        visitLots({town(avenue - 1, mainStreet), town(avenue, mainStreet)}, 23, 15,
                  [&](Place lot) { addShop(scenery, lot); });
    for (const Road& road : roads().roads()) {
        visitLots(road.centre, 25, 20, [&](Place lot) {
            // The chance that a lot stays empty: none within 190 of the middle of town, a half at
            // 245, and certain from 300, which keeps the homes off the rest of the map's roads.
            const float outskirts = fractionBetween(
                190, 300, distance(lot.position, plaza.ahead(-blockPitch / 2).position));
            if (!scenery.random.chance(outskirts)) addAdobeHome(scenery, scenery.onGround(lot));
        });
    }
}

}  // namespace content::canyon
