// The village and the farmland.
#include "content/maps/coast/making.h"
#include "content/maps/scenery/furnishings.h"
#include "content/models/buildings/harbour_works.h"
#include "content/models/buildings/houses.h"
#include "content/models/buildings/roadside.h"

namespace content::coast {
namespace {

using namespace palette;
using namespace places;

constexpr Color dirt = lerp(soil, sand, 0.55f);

// What sow needs to know to paint and dress one field.
struct Crop {
    Color color;
    float furrowWidth;
    // Lets sow scatter hay bales; rows that leave it out get none.
    bool baled = false;
};

// Wheat fills three of the eleven rows, so a draw over the rows meets it more often than the
// others. Repeating a row is the way to make a crop more common.
constexpr Crop crops[] = {{wheat, 9, true},
                          {wheat, 6},
                          {Color::hex(0xf2d83c), 12},
                          {soil, 5},
                          {Color::hex(0xb5cf55), 8, true},
                          {Color::hex(0x5da843), 5},
                          {Color::hex(0xc99d58), 7},
                          {Color::hex(0xa996c4), 5},
                          {Color::hex(0x86b94a), 10},
                          {wheat, 12, true},
                          {Color::hex(0x6fae4a), 6}};

// Looks at the outline's corners only, and both limits are exclusive. One corner at 49 turns the
// field down even if the others lie at 20, and so does a corner in the sea, where the ground is
// below 0.
bool isArable(const Scenery& scenery, const Plot& field) {
    constexpr float lowest = 6, highest = 48;
    return std::ranges::all_of(outlineOf(field), [&](Vec3 corner) {
        const float height = scenery.ground->heightAt(onMap(corner));
        return height > lowest && height < highest;
    });
}

void addHedge(Scenery& scenery, Vec3 from, Vec3 to) {
    // One draw settles the whole hedge: poplars set 11 apart in three cases of ten, otherwise
    // bushes set 5 apart.
    const bool tall = scenery.random.chance(0.3f);
    for (const Vec3 point : resampled({from, to}, tall ? 11 : 5)) {
        // A point on taken ground is skipped and the hedge goes on after it, so it opens where it
        // would cross something claimed.
        if (scenery.isFree(onMap(point)))
            scenery.plant(tall ? TreeKind::poplar : TreeKind::bush, onMap(point));
    }
}

// Fields are painted beneath whatever is there already, such as tracks and yards.
void sow(Scenery& scenery, const Plot& field) {
    Random& random = scenery.random;
    const Crop crop = random.oneOf(crops);
    scenery.patches.insert(scenery.patches.begin(), {field, crop.color, 2, crop.furrowWidth});
    // Hedges and fence stand 3 outside the crop. Neighbours in a column are 8 apart, so 2 remain
    // between their borders. The fifth corner is the first one again, which lets the fence below
    // close the last side.
    const Path corners = outlineOf(field.grown(3));
    if (random.chance(0.7f)) addHedge(scenery, corners[0], corners[1]);
    if (random.chance(0.5f)) addHedge(scenery, corners[1], corners[2]);
    // The hedges can only fall on the first two sides and the fence on the other two. A hedge
    // tests each plant, but the fence is put up in one piece, so it asks for the whole field to be
    // free.
    if (scenery.isFree(field) && random.chance(0.6f))
        scenery.addFence({corners[2], corners[3], corners[4]}, railFence, wood);
    scenery.scatter(field.grown(-8), 26, [&](Vec2 point) {
        if (crop.baled && scenery.isFree(point) && random.chance(0.6f))
            scenery.add(hayBale(), scenery.onGround(point, random.around(90)));
    });
    // Must come last: once the field is taken, the tests above would find it occupied and leave
    // out its fence and bales.
    scenery.take(field);
}

// A patchwork of that many fields across and along, from its south-west corner.
void addFields(Scenery& scenery, Place corner, int columns, int rows) {
    constexpr float width = 104, depth = 84, gap = 8;
    for (int column = 0; column < columns; ++column) {
        // One shift for the whole column, so rows don't line up across columns while fields within
        // a column keep their distance.
        const float stagger = scenery.random.around(25);
        for (int row = 0; row < rows; ++row) {
            // The halves lead to the middle of a cell: column 1, row 2 lies 156 across and 210
            // along, plus the stagger.
            const Place middle =
                corner.moved({(column + 0.5f) * width, 0, (row + 0.5f) * depth + stagger});
            // Both choices cover the same 96 by 76 of ground. The turned one swaps size and
            // heading together, so only the direction of its furrows and the sides that get hedge
            // or fence differ.
            const Plot field = scenery.random.chance(0.5f)
                                   ? Plot(middle, Vec2(width, depth) - gap)
                                   : Plot(middle.turned(90), Vec2(depth, width) - gap);
            // About one suitable cell in eight is left unsown, as a break in the patchwork.
            if (isArable(scenery, field) && scenery.random.chance(0.88f)) sow(scenery, field);
        }
    }
}

void addFarmstead(Scenery& scenery) {
    scenery.pave({{farmstead, 30}, dirt, 10});
    scenery.addTrack({junctions::farm, farmstead}, 6, dirt);
    scenery.add(barn(), farmstead.ahead(-30));
    addHome(scenery, farmstead.toTheRight(32).turned(-90), {16, 10.5f, 10});
    for (const float ahead : {-12, -2}) scenery.add(silo(), farmstead.moved({-28, 0, ahead}));
    scenery.add({.trim = parkedLorry(green, wheat)}, farmstead.moved({-14, 0, 8}));
    // The circle matches the radius of the terrace levelled for the farmstead in landform.cpp. It
    // is claimed before addFields runs, which keeps hedges, fences and bales out of the yard.
    scenery.take({farmstead, 50});
}

void addHiddenBarn(Scenery& scenery) {
    scenery.pave({{hiddenBarn, 24}, dirt, 10});
    scenery.pave({{behindTheBarn, 16}, dirt, 10});
    // Ending at the nearest point of the road network, not at a fixed spot, keeps the track joined
    // to the road if its course is altered a little.
    scenery.addTrack({hiddenBarn, {1100, 0, 490}, roads().nearest({1010, 500})}, 5, dirt);
    scenery.add(barn(), hiddenBarn);
    scenery.take({behindTheBarn, 40});
}

// A second ring, behind the houses on the green.
void addOuterHomes(Scenery& scenery) {
    constexpr float radius = 100, stride = 14;
    // Tries 26 lots, from 0 to 350 degrees, about 24 apart along the ring.
    for (float bearing = 0; bearing < 360; bearing += stride) {
        // Walks out from the green and turns round to face it. The lot must be set on the ground
        // first, as the next line compares its height with the green's.
        const Place lot = scenery.onGround(villageGreen.headed(bearing).ahead(radius).turned(180));
        const bool level = std::abs(lot.position.y - villageGreen.position.y) < 2.5f;
        if (level && scenery.isFree(Plot(lot, 7)))
            addHome(scenery, lot, {12, scenery.random.chance(0.5f) ? 10.5f : 7.5f, 9});
    }
}

}  // namespace

// Claims the green and the lots of the fixed houses before filling in more homes, because
// addOuterHomes builds only on free ground and takes what is left.
void addVillage(Scenery& scenery) {
    scenery.pave({{villageGreen, 36}, dirt});
    // Laid over the dirt, this grass leaves a lane 6 wide around the green, from 30 to 36. The
    // order of these three matters, as later patches cover earlier ones.
    scenery.pave({{villageGreen, 30}, meadow, 0, 8});
    scenery.pave({{villageGreen, 12}, dirt});  // no grass may grow through the end pads
    scenery.addTrack({junctions::village, villageGreen.shifted({6, 0, -33})}, 7, dirt);
    for (const Place& home : villageHouses) {
        addHome(scenery, home, {15, villageRoofHeight, 10});
        // Each path stops 34 from the middle, on that lane.
        scenery.addTrack({home, villageGreen.toward(home).ahead(34)}, 3.5f, dirt);
        scenery.take({home, 26});
    }
    scenery.take({villageGreen, 72});
    scenery.add(church(), scenery.onGround({-135, 610}, 90));
    addMill(scenery, waterMill, waterMillHouse(), millWheel(), millWheelHub);
    scenery.addTrack({waterMill, {-150, 0, 575}, roads().nearest({-85, 570})}, 4, dirt);
    scenery.add(jetty(34), lakeShore.shifted({6, 1.2f, 0}).headed(280));
    scenery.add({.trim = fishingBoat(red)}, lakeShore.shifted({-22, 0, 11}).headed(280));
    scenery.take({lakeShore, 45});
    // The route runs on far beyond the village, to the crossroads and the pass, so lots 260 or
    // more from the junction are turned down.
    lineWithHouses(
        scenery, roads().route({junctions::crossroads, junctions::village, junctions::passSummit}),
        [](Place lot) { return distance(lot.position, junctions::village.position) < 260; });
    addOuterHomes(scenery);
    addOrchard(scenery, {{{-160, 0, 520}}, {40, 60}}, TreeKind::blossom);
    addOrchard(scenery, {{{-10, 0, 520}}, {50, 40}}, TreeKind::oak);
}

// Yards, tracks and pastures come before the fields, so that sow finds their ground claimed and
// paints its crops beneath them.
void addFarmland(Scenery& scenery) {
    addFarmstead(scenery);
    addHiddenBarn(scenery);
    addMill(scenery, windmill, windmillTower(), windmillSails(), windmillHub);
    scenery.patches.push_back({{windmill, 16}, meadow, 4});
    for (const Place& turbine : windTurbines) {
        addMill(scenery, turbine, turbineTower(), turbineBlades(), turbineHub);
        scenery.pave({{turbine, 8}, dirt});
    }
    // Its wires keep well clear of pad 2, whose helicopter would otherwise land on them.
    addPowerLine(
        scenery,
        {{1130, 0, 20}, {800, 0, 10}, {560, 0, 75}, {130, 0, 130}, {-10, 0, 270}, {10, 0, 520}});
    for (const PadSite& pad : map().pads)
        scenery.patches.push_back(
            {{pad.place, 24}, meadow.withAlpha(pad.place.position.y > cityLevel ? 0.9f : 0), 6});
    for (const Place& pasture :
         {Place{{-220, 0, 290}, 25}, Place{{-200, 0, 90}, -15}, Place{{210, 0, 255}, 10},
          Place{{-190, 0, -420}, 5}, Place{{790, 0, 600}, 20}, Place{{860, 0, -180}, 30},
          Place{{-520, 0, -400}, 10}, Place{{640, 0, 300}, -20}, Place{{-200, 0, -150}, 0}}) {
        addPasture(scenery, {pasture, {64, 48}});
    }
    // Covers 416 by 1176, far more than can be farmed; isArable drops the cells that are too high
    // or too low.
    addFields(scenery, {{850, 0, -420}, -2}, 4, 14);
    addFields(scenery, {{-70, 0, 215}, 4}, 2, 3);
    addFields(scenery, {{340, 0, 50}, 0}, 4, 1);
}

}  // namespace content::coast
