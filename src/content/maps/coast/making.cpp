/*
 * Joins the coast's land, scenery and water into what the map hands out as its making. The scenery
 * is built on the finished landform, region after region on one shared record of taken ground, and
 * is then wrapped in a stage with its light and distant land. Water is added by a separate
 * function.
 */
#include "content/maps/coast/making.h"

#include "content/maps/stage/stage.h"
#include "content/maps/stage/water.h"

namespace content::coast {
namespace {

Scenery allScenery() {
    using namespace places;
    Scenery scenery(map(), landform());
    // Claimed before any region runs, so that those which look for free ground keep off these
    // spots.
    for (const Place& open : {coastRoadLayBy, yardForecourt, passLayBy, mountainLedge, rescueIslet})
        scenery.take({open, 32});
    scenery.addRegions({addCity, addHeliport, addHarbour, addShore, addVillage, addBridges,
                        addArmyBase, addWreckingYard, addFarmland, addSuburbs, addWilds});
    return scenery;
}

Stage makeStage() {
    return Stage(allScenery(), {.weather = {.air = {.ambient = {0.56f, 0.59f, 0.66f},
                                                    .groundBounce = {1, 0.97f, 0.88f},
                                                    .fogDensity = 0.00038f},
                                            .sunAngles = {38, 40, 0},
                                            .sunIntensity = 0.62f},
                                .groundColor = groundColor,
                                .distantColor = distantColor,
                                .distantHeight = distantHeight});
}

// The water that reaches north or south from that z.
Plot waterFrom(float edge, Vec3 middle, float width) {
    // One side lies on the edge and the other equally far past the middle: an edge at -700 with
    // the middle at -2400 gives a depth of 3400.
    return {Place{middle}, Vec2(width, 2 * std::abs(middle.z - edge))};
}

void addWater() {
    addStillWater("Sea", waterFrom(seaInlet, {0, seaLevel, -2400}, 8600));
    addStillWater("Lake", waterFrom(lakeOutlet, places::lake.shifted({-50, 0, 40}), 520));
    const Path& middle = river();
    // Only the sloping stretch is drawn as river; past its ends the level lake and sea take over.
    addRiver(stretchOf(middle, distanceAlong(middle, riverSource.spot()),
                       distanceAlong(middle, places::underSouthBridge.spot())),
             riverWidth);
}

}  // namespace

constexpr MapMaking making{.landform = landform, .stage = makeStage, .addWater = addWater};

}  // namespace content::coast
