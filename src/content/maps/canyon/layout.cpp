// Where the canyon's roads and river run, and where its mesas, pad and stars are.
#include "content/maps/canyon/making.h"
#include "content/models/desert/frontier_buildings.h"
#include "engine/math/curve.h"

namespace content::canyon {
namespace {

using namespace junctions;
using namespace places;

// Both are driven from east to west.
constexpr Bridge crossingAt(Place middle, float length) {
    // East is +x, so a bridge of length 100 at x = 0 goes from 50 to -50.
    return {middle.shifted({length / 2, 0, 0}), middle.shifted({-length / 2, 0, 0})};
}
// These two constants go both to the roads that cross them and to the graph's list of bridges, so
// the ends agree exactly. The ground under them is trimmed along the same line.
constexpr Bridge overTheDam = crossingAt(damCrest, damLength);
constexpr Bridge highBridge = crossingAt(bridgeDeck, bridgeLength);

// Joins each corner to the one before it along both directions, so no stretch is added twice. Four
// avenues and three streets would give 3 * 3 + 4 * 2 = 17 stretches. The first row and column have
// no neighbour on one side, hence the two tests.
void addStreets(std::vector<RoadDefinition>& all) {
    for (int avenue = 0; avenue < avenueCount; ++avenue) {
        for (int street = 0; street < streetCount; ++street) {
            const Place corner = town(avenue, street);
            if (avenue > 0) all.push_back({town(avenue - 1, street), corner, RoadKind::street});
            if (street > 0) all.push_back({town(avenue, street - 1), corner, RoadKind::street});
        }
    }
}

// Roads meet by naming the same junction or town corner as an end, so a junction that moves takes
// its roads along. The points between are written out with their heights and stay put, so check
// the bends near a junction after moving it. The country roads use town corners up to avenue 3 and
// street 2, which the grid must therefore contain.
std::vector<RoadDefinition> allRoads() {
    std::vector<RoadDefinition> all{
        countryRoad(town(0, 2), {{420, 110, -110}, {430, 110, 40}}, airstripTurn),
        countryRoad(airstripTurn, {{430, 110, 300}, {390, 110, 470}, {250, 111, 545}}, damTurn),
        countryRoad(damTurn,
                    over(overTheDam, {}, {{-450, 111, 605}, {-700, 114, 520}, {-840, 118, 280}}),
                    mineTurn),
        countryRoad(truckStopTurn,
                    over(highBridge, {}, {{-420, 111, -585}, {-680, 112, -440}, {-820, 116, -200}}),
                    mineTurn),
        countryRoad(truckStopTurn, {{330, 110, -545}, {410, 110, -470}, {420, 110, -400}},
                    town(0, 0)),
        countryRoad(truckStopTurn,
                    {{380, 110, -640},
                     {620, 113, -690},
                     {900, 114, -590},
                     {1040, 111, -330},
                     {1025, 110, -80}},
                    ranchTurn),
        countryRoad(
            town(3, mainStreet),
            {{770, 110, -260}, {850, 110, -210}, {800, 110, -90}, {840, 110, 20}, {940, 110, 55}},
            ranchTurn),
        countryRoad(
            ranchTurn,
            {{1005, 111, 200}, {950, 116, 460}, {740, 117, 640}, {440, 113, 650}, {260, 112, 630}},
            damTurn)};
    addStreets(all);
    return all;
}

// Heights are relative to the landmark, so a star follows it when it moves. The first hangs 45
// below the bridge's deck. Those at the arches are measured from the water, because riverAt()
// gives a place on its surface. The one at the dam is 55 ahead of the crest, over the reservoir,
// and 1 below crest level.
std::vector<BonusStarSite> bonusStarSites() {
    return {{11, bridgeDeck.above(-45)},
            {12, riverAt(northArchNorthing).above(24)},
            {13, riverAt(greatArchNorthing).above(70)},
            {14, damCrest.moved({0, -1, 55})},
            {15, window.above(24)},
            {16, needle.top().above(12)},
            {17, puebloMesa.top().above(14)},
            {18, waterTowerFoot.above(waterTowerHeight + 12)},
            {19, hoodooGarden.above(14)},
            {20, mine.above(44)}};
}

}  // namespace

// Built once, on the first call, and shared by the map, the landform and the layout of other
// parts. It needs nothing from the landform, which in turn is shaped to these roads.
const RoadGraph& roads() {
    static const RoadGraph graph(allRoads(), {overTheDam, highBridge});
    return graph;
}

// The points must run from north to south with z falling throughout, because riverAt() and
// waterLevelAt() look the river up by z. Their heights matter beyond the water's surface too:
// wideningAt() uses them to tell how far downstream a place is.
const Path& river() {
    constexpr float spacing = 12;
    constexpr int easing = 24;
    // The points are first joined by a curve sampled every 12, which is then smoothed, so the
    // river need not pass exactly through the points given here.
    static const Path middle = smoothed(curveThrough({{-100, tailwaterLevel, 600},
                                                      {-100, 23.5f, 500},
                                                      {-175, 22, 345},
                                                      {-340, 20.5f, 225},
                                                      {-440, 19, 40},
                                                      {-395, 17.5f, -150},
                                                      {-235, 16, -265},
                                                      {-90, 14.5f, -375},
                                                      {-40, 13.5f, -520},
                                                      {-40, 13, -600},
                                                      {-45, 12.5f, -690},
                                                      {-130, 11, -870},
                                                      {-290, 9.5f, -1000},
                                                      {-370, 8, -1160},
                                                      {-380, 7, -1330}},
                                                     spacing),
                                        easing);
    return middle;
}

// Finds the first point at or south of that z, then turns it into a distance along the river, from
// which the place gets its heading. The result can therefore lie a little south of what was asked.
// A northing beyond the dam gives the river's start. It must not be south of the river's last
// point, near -1330, since the search result is used without a test.
Place riverAt(float northing) {
    const Vec3 point = *std::ranges::find_if(river(), [=](Vec3 one) { return one.z <= northing; });
    return placeAlong(river(), distanceAlong(river(), onMap(point)));
}

// How much further out the slopes stand, by the water's level and not by position, as the level
// falls steadily downstream. At 18.8, just past the bend at z = 40, they stand back by 32, and at
// 14 by nothing. Changing the heights in river() therefore shifts the wide and narrow stretches as
// well.
float wideningAt(float riverLevel) {
    static const Curve widening{{7, 0},  {9, 30},     {11.5f, 4}, {14, 0},
                                {16, 8}, {18.8f, 32}, {21, 6},    {23, 0}};
    return widening(riverLevel);
}

// plainHeight() goes through this whole list for every point it is asked about, so it is built
// once and handed out by reference. A mesa added here gets its scree, and the ground round it
// rises, without a change elsewhere.
const std::vector<Mesa>& mesas() {
    static const std::vector<Mesa> all{chimney,
                                       needle,
                                       puebloMesa,
                                       // The buttes of the plain
                                       {onPlain(720, 350, 40), {58, 42}, 140},
                                       {onPlain(560, 880, 20), {85, 60}, 165},
                                       {onPlain(-560, 800), {50, 65}, 135},
                                       {onPlain(90, -250), {40, 30}, 80},
                                       {onPlain(-400, -440, 70), {30, 24}, 75},
                                       {onPlain(620, -930, 75), {55, 80}, 150},
                                       {onPlain(730, -980), {18, 20}, 120},
                                       {onPlain(1030, -860), {60, 50}, 130},
                                       {onPlain(-700, 130), {22, 28}, 85},
                                       {onPlain(-1080, -480), {65, 50}, 155},
                                       {onPlain(-130, 1180), {45, 38}, 110},
                                       // The tablelands round it
                                       {onPlain(-1220, 330, 10), {170, 260}, 190},
                                       {onPlain(-1000, 1020, 50), {170, 250}, 215},
                                       {onPlain(-430, 1480, 90), {140, 280}, 200},
                                       {onPlain(430, 1400, 80), {150, 260}, 185},
                                       {onPlain(1130, 980, 140), {170, 260}, 225},
                                       {onPlain(1470, 380), {120, 210}, 170},
                                       {onPlain(1440, -480, 10), {130, 200}, 195},
                                       {onPlain(1000, -1380, 70), {130, 240}, 180},
                                       {onPlain(170, -1400, 95), {120, 230}, 160},
                                       {onPlain(-1150, -1200, 130), {160, 240}, 205},
                                       {onPlain(-1500, -420), {110, 190}, 175}};
    return all;
}

// Takes the roads and the stars, and through those the river, on the first call. The landform and
// the stage are given as functions in `making` and are not run here. They call map() themselves,
// so running them before this has returned would enter its initialisation again.
const Map& map() {
    static const Map canyon{.number = 2,
                            .start = start,
                            .hangarSpot = hangarSpot,
                            .pads = {{21, onPlain(125, 215, 305)}},
                            .bonusStars = bonusStarSites(),
                            .roads = roads(),
                            .making = making};
    return canyon;
}

}  // namespace content::canyon
