// The city, its parks and suburbs, and the heliport at its edge.
#include "content/maps/coast/making.h"
#include "content/maps/scenery/furnishings.h"
#include "content/models/buildings/airfield.h"
#include "content/models/buildings/city_buildings.h"
#include "content/models/buildings/roadside.h"

namespace content::coast {
namespace {

using namespace palette;
using namespace places;

// Of the part of a block that is built on, and of all that lies between its pavements.
constexpr float builtSide = 74;
// The difference leaves a strip 7 wide on each side of the buildings, where the trees stand.
constexpr float blockSide = 88;

constexpr Color paving = Color::hex(0xd5cdbd);
constexpr Color lawn = Color::hex(0x7cc24e);

// The skyscraper is the middle of downtown: heights fall with the distance from it, and buildBlock
// and addSuburbs draw their limits by it.
float fromDowntown(Place place) {
    return distance(place.position, skyscraper.position);
}

void buildTowers(Scenery& scenery, Place block) {
    Random& random = scenery.random;
    // The corners are 20.5 off the middle both ways. A tower up to 32 wide then stays within 36.5,
    // inside the built 37, and at least 9 from its neighbour.
    for (const Vec2 corner : rectangle(Vec2(builtSide / 2 + 4))) {
        const Place lot = block.shifted(atHeight(corner, 0));
        // At 100 from the skyscraper this is 95 before the random part, and so between 57 and 119.
        // A block nearer than 165 has its lots nearer than 194, so the fall never runs past its
        // 200.
        const float height = lerp(135, 55, fromDowntown(lot) / 200) * random.between(0.6f, 1.25f);
        scenery.add(
            tower({random.between(27.0f, 32.0f), height, random.between(27.0f, 32.0f)}, random),
            lot);
    }
}

// Eight buildings round a green courtyard.
void buildTownBlock(Scenery& scenery, Place block) {
    constexpr float lot = builtSide / 3;
    Random& random = scenery.random;
    // It is 40 up to 180 away, 27.5 at 280, and 15 from 380 on.
    const float usualHeight = lerp(40, 15, fractionBetween(180, 380, fromDowntown(block)));
    for (const float heading : {0, 90, 180, 270}) {
        // Each side builds its middle and one corner, and the next side, a quarter turn on, builds
        // the next corner. With both corners on every side, two buildings would stand in each.
        for (const float along : {0.0f, lot}) {
            const Vec3 size(lot - random.between(1.0f, 4.0f),
                            usualHeight * random.between(0.65f, 1.4f),
                            lot - random.between(1.5f, 7.0f));
            // The shift depends on the depth, so that fronts line up on the block's edge: a
            // building 20 deep has its middle at 27 and its front at 37. The uneven depths show
            // only in the courtyard.
            scenery.add(townBuilding(size, random),
                        block.headed(heading).moved({along, 0, (builtSide - size.z) / 2}));
        }
    }
    scenery.patches.push_back({{block, Vec2(lot)}, lawn});
    scenery.plant(TreeKind::oak, block.spot());
}

// The offsets are repeated on all four sides, a quarter turn each time, at 42 from the middle. An
// offset of 42 therefore stands on a corner; with -42 as well, each corner would get two trees.
void lineWithTrees(Scenery& scenery, Place block, TreeKind kind,
                   std::initializer_list<float> offsets) {
    for (const float heading : {0, 90, 180, 270}) {
        for (const float along : offsets)
            scenery.plant(kind, block.headed(heading).moved({along, 0, blockSide / 2 - 2}).spot(),
                          0.62f);
    }
}

// Its middle stays open.
void layOutPark(Scenery& scenery, Place block, Color ground, Color paths) {
    scenery.pave({{block, Vec2(blockSide)}, ground});
    // The order matters, as each layer covers the last. The disc of 27 leaves a ring of path 4
    // wide from the one of 31, then the straight paths cross it, and the round place of 14 covers
    // their meeting.
    scenery.pave({{block, 31}, paths});
    scenery.pave({{block, 27}, ground});
    // Each strip runs right through the block, so four headings make eight ways in.
    for (const float heading : {0, 45, 90, 135})
        scenery.pave({{block.headed(heading), {4, blockSide}}, paths});
    scenery.pave({{block, 14}, paths});
    lineWithTrees(scenery, block, TreeKind::blossom, {-33, -24, 24, 33, 42});
}

void buildBlock(Scenery& scenery, Place block) {
    constexpr float downtownRadius = 165;
    constexpr Place gardens = cityBlock(0, 4);
    // Compared exactly, so a named place is recognised only if its position is the very one that
    // cityBlock gives. The heading doesn't count.
    const auto is = [&](Place place) { return place.position == block.position; };
    if (is(cityPark)) return layOutPark(scenery, block, lawn, sand);
    if (is(cityPlaza) || is(citySquare))
        return layOutPark(scenery, block, paving, lerp(brick, paving, 0.45f));
    if (is(gardens)) {
        scenery.add(fountain(), block);
        return layOutPark(scenery, block, lawn, sand);
    }
    scenery.pave({{block, Vec2(blockSide)}, paving});
    lineWithTrees(scenery, block, TreeKind::birch, {-26, 0, 26});
    // Tested before the distance, which is 0 here and would fill the block with towers.
    if (is(skyscraper))
        return scenery.add(skyscraperModel(skyscraperHeight, skyscraperRoofSide), block);
    if (fromDowntown(block) < downtownRadius) return buildTowers(scenery, block);
    buildTownBlock(scenery, block);
}

void addPoliceStation(Scenery& scenery, Place place) {
    constexpr float height = 10.8f;
    Prop station = flatRoofed(rectangle({44, 16}), 0, height, {Facade::ribbon, white});
    // It stands out 0.3 from the walls, so that the two surfaces don't coincide, and rises 0.9
    // above the roof. Its back can be seen there, so it is two-sided.
    station.body +=
        wallsOn(rectangle({44.6f, 16.6f}), height - 0.5f, height + 0.9f, {Facade::plain, blue})
            .twoSided();
    station.trim += box({10, 0.5f, 5}).at({0, 3.6f, 10.5f}).painted(blue) +
                    block({4, 3.2f, 0.4f}, glass).at({0, 0, 8});
    scenery.add(station, place);
    addOnPole(scenery, place.moved({-14, 0, 14}), 11, flag(blue));
    addOnPole(scenery, place.moved({14, 0, 14}), 11, flag(red));
}

}  // namespace

void addCity(Scenery& scenery) {
    // Blocks lie between avenues and between streets, so there is one fewer of them each way.
    for (int column = 0; column + 1 < avenueCount; ++column) {
        for (int row = 0; row + 1 < streetCount; ++row) buildBlock(scenery, cityBlock(column, row));
    }
}

void addHeliport(Scenery& scenery) {
    constexpr Color apron = Color::hex(0xa9adb3);
    // The lawn goes down first and the aprons over it, then the markings on those.
    scenery.pave({{heliport, {200, 190}}, lawn, 12, 14});
    scenery.pave({{heliport.shifted({0, 0, 5}), {150, 130}, 8}, apron});
    scenery.pave({{heliport.shifted({85, 0, 10}), {45, 12}}, apron});
    markSlabs(scenery, {heliport.shifted({0, 0, 5}), {154, 132}});
    markHelipad(scenery, start, blue);
    markHelipad(scenery, heliportApron, slate);
    addHangar(scenery, hangarSpot, blue);
    scenery.mark(sheet({0.4f, 3}).inRow(10, {0, 0, 6}).painted(yellow), start.ahead(17));
    addPoliceStation(scenery, heliport.shifted({-20, 0, 86}).headed(180));
    scenery.add(controlTower(blue), heliport.shifted({-62, 0, 84}));
    for (const float east : {62, 74})
        scenery.add(fuelTank(4.5f, 7, red), heliport.shifted({east, 0, -50}));
    addCarPark(scenery, heliport.shifted({25, 0, 82}).headed(180), 7);
    addOnPole(scenery, start.shifted({34, 0, 22}), 7, windsock());
    // The fence runs 2 outside the lawn's 200 by 190.
    scenery.addFence(outlineOf({heliport, {204, 194}}), railFence, white);
}

void addSuburbs(Scenery& scenery) {
    constexpr float reach = 620;
    addFootballGround(scenery, footballGround);
    for (const Road& road : roads().roads()) {
        // City streets are left out here, since buildBlock has already filled the blocks along
        // them.
        if (road.kind != RoadKind::country) continue;
        lineWithHouses(scenery, road.centre, [](Place lot) {
            return fromDowntown(lot) < reach && lot.position.z > -540;
        });
    }
    // The northern and eastern edges of the city need a route of their own, and along it every lot
    // is accepted.
    const Path northEdge = roads().route(
        {junctions::cityNorthWest, junctions::cityNorthEast, junctions::citySouthEast});
    lineWithHouses(scenery, northEdge, [](Place) { return true; });
}

}  // namespace content::coast
