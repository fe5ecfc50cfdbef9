// Where the coast's roads and river run, and where its pads and stars are.
#include "content/maps/coast/coast.h"
#include "content/maps/coast/making.h"

namespace content::coast {
namespace {

using namespace junctions;

// Each bridge's ends are given in the direction its road travels in allRoads: this one westward,
// the other eastward. Swapping them would make the road double back.
constexpr Bridge southBridge{{-295, 18, -520}, {-475, 18, -520}};
constexpr Bridge northBridge{{-480, 23, 190}, {-300, 23, 190}};

// Each crossing is joined only to the one before it on both axes, so no street is added twice. A
// grid of 3 avenues by 2 streets would give 4 pieces one way and 3 the other.
void addStreets(std::vector<RoadDefinition>& all) {
    const auto add = [&](Vec3 from, Vec3 to) { all.push_back({from, to, RoadKind::street}); };
    for (int avenue = 0; avenue < avenueCount; ++avenue) {
        for (int street = 0; street < streetCount; ++street) {
            if (avenue > 0) add(city(avenue - 1, street), city(avenue, street));
            if (street > 0) add(city(avenue, street - 1), city(avenue, street));
        }
    }
    // The harbour hangs on the first street at avenues 2, 4 and 6, so the grid needs at least
    // seven avenues.
    add(city(2, 0), harbourGate);
    add(city(4, 0), harbourMiddle);
    add(city(6, 0), harbourEast);
    add(harbourGate, harbourMiddle);
    add(harbourMiddle, harbourEast);
}

// Roads meet by naming the same junction as an end, and the points in braces only bend them on the
// way. The first eleven or so form a loop from the city round the west, the village, the pass and
// the farm, back to its east gate. The points before a bridge and those after it go to over()
// separately.
std::vector<RoadDefinition> allRoads() {
    std::vector<RoadDefinition> all{
        countryRoad(citySouthWest,
                    over(southBridge, {{60, 5, -560}, {-40, 6, -553}, {-170, 12, -528}},
                         {{-630, 17, -550}}),
                    lighthouseTurn),
        countryRoad(lighthouseTurn, {{-900, 21, -585}, {-1020, 23, -510}}, westCape),
        countryRoad(westCape, {{-1075, 24, -290}, {-990, 22, -150}}, yardTurn),
        countryRoad(yardTurn, over(northBridge, {{-780, 22, 110}, {-630, 23, 180}}, {}),
                    crossroads),
        countryRoad(cityNorthWest, {{60, 5, -10}, {-40, 8, 15}, {-110, 13, 100}}, crossroads),
        countryRoad(crossroads, {{-110, 17, 300}, {-75, 18, 450}, {-85, 18, 570}}, village),
        countryRoad(village, {{40, 26, 680}, {140, 36.5f, 645}, {240, 47, 610}, {340, 58.5f, 655}},
                    passSummit),
        countryRoad(passSummit, {{570, 63, 700}, {670, 55, 750}, {790, 45, 815}}, baseGate),
        countryRoad(baseGate, {{1000, 37, 740}, {1040, 32, 590}, {995, 27, 450}}, farm),
        countryRoad(farm, {{995, 21, 250}, {1035, 17, 120}}, farmSouth),
        countryRoad(farmSouth, {{900, 8, -105}, {800, 5, -120}}, cityEastGate),
        countryRoad(crossroads,
                    {{0, 15, 195}, {200, 16, 160}, {450, 18, 140}, {720, 22, 240}, {880, 24, 335}},
                    farm),
        countryRoad(
            citySouthEast,
            {{800, 5, -560}, {920, 7, -550}, {1070, 13, -470}, {1130, 16, -300}, {1080, 14, -130}},
            farmSouth),
        {baseGate, baseYard, RoadKind::access}};
    addStreets(all);
    return all;
}

// The heights here are not read from the land but shape it: terraces() in landform.cpp levels a
// circle around each pad at the height given. Pad 15 therefore gets ground at 71, whatever the
// hills would be there. Moving a pad moves its terrace too.
std::vector<PadSite> padSites() {
    using namespace places;
    return {{1, {{-70, cityLevel, -285}, 0}},
            {2, {{265, 6, 55}, 180}},
            {3, cityPark.headed(90)},
            {4, {{-160, 16, 400}, 250}},
            {5, {{-590, 17, -470}, 220}},
            {6, {{50, 25, 600}, 70}},
            {7, {{1100, 36, 740}, 220}},
            {8, {{-760, 28, 310}, 315}},
            {9, {{240, cityLevel, -640}, 130}},
            {10, {{-60, 19, 900}, 200}},
            {11, {{-120, 5, -620}, 185}},
            {12, {{835, 6, -300}, 270}},
            {13, {{810, 43, 900}, 130}},
            {14, {{-940, 22, -440}, 140}},
            {15, {{440, 71, 775}, 325}},
            {16, cityPlaza.headed(225)},
            {17, {{30, cityLevel, -440}, 90}},
            {18, {{860, cityLevel, -630}, 270}},
            {19, {{100, cityLevel, -630}, 190}},
            {20, {{700, 18, 120}, 50}}};
}

std::vector<BonusStarSite> bonusStarSites() {
    using namespace places;
    // The two points under the bridges lie on the river's surface, so these stars hang 8 above the
    // water, within the 15 that bridgeHeadroom keeps clear.
    return {{1, underSouthBridge.above(8)},  {2, underNorthBridge.above(8)},
            {3, lighthouse.above(50)},       {4, skyscraperRoof.above(22)},
            {5, mountainPeak.above(14)},     {6, windTurbines[0].shifted({10, 40, -60})},
            {7, ship.shifted({-95, 14, 0})}, {8, lake.above(10)},
            {9, farIslet.above(18)},         {10, lookoutTower.above(42)}};
}

}  // namespace

const RoadGraph& roads() {
    // Built on first use, so callers in other files can't meet it half made at start-up. The
    // bridges are handed over again beside the roads that cross them, so a new one has to be
    // entered in both places.
    static const RoadGraph graph(allRoads(), {southBridge, northBridge});
    return graph;
}

// Runs downstream, and its heights are the water's, so they must not climb on the way from lake to
// sea. Three points in line at the source and three under the south bridge hold the curve straight
// there. It starts inside the lake and ends at the mouth so that the bed is dug into both, while
// addWater draws only the stretch between.
const Path& river() {
    static const Path middle = curveThrough({{-320, lakeLevel, 810},
                                             riverSource.shifted({0, 0, 25}),
                                             riverSource,
                                             riverSource.shifted({0, 0, -25}),
                                             {-243, 9.4f, 590},
                                             {-268, 8, 445},
                                             {-355, 6.2f, 305},
                                             places::underNorthBridge,
                                             {-385, 4, 70},
                                             {-330, 2.8f, -90},
                                             {-305, 1.5f, -250},
                                             {-360, 0.3f, -410},
                                             places::underSouthBridge.ahead(-25),
                                             places::underSouthBridge,
                                             places::underSouthBridge.ahead(25),
                                             places::riverMouth},
                                            10);
    return middle;
}

const Map& map() {
    // Building the map only stores the functions in making and must not run them: landform() and
    // the scenery call map() themselves, and would enter this initialiser again before it is done.
    static const Map coast{.number = 1,
                           .start = places::start,
                           .hangarSpot = places::hangarSpot,
                           .pads = padSites(),
                           .bonusStars = bonusStarSites(),
                           .roads = roads(),
                           .making = making};
    return coast;
}

}  // namespace content::coast
