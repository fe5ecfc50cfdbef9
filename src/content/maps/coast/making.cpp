#include "content/maps/coast/making.h"

#include "content/maps/stage/stage.h"
#include "content/maps/stage/water.h"

namespace content::coast {
namespace {

Scenery allScenery() {
    using namespace places;
    Scenery scenery(map(), landform());
    for (const Place& open : {coastRoadLayBy, yardForecourt, passLayBy, mountainLedge, rescueIslet})
        scenery.take({open, 32});
    for (const auto add : {addCity, addHeliport, addHarbour, addShore, addVillage, addBridges,
                           addArmyBase, addWreckingYard, addFarmland, addSuburbs, addWilds}) {
        add(scenery);
    }
    return scenery;
}

const Stage& stage() {
    static const Stage made(allScenery(), {.weather = {.air = {.fogDensity = 0.00042f}},
                                           .groundColor = groundColor,
                                           .distantColor = distantColor,
                                           .distantHeight = distantHeight});
    return made;
}

// The water that reaches north or south from that z.
Plot waterFrom(float edge, Vec3 middle, float width) {
    return {Place{middle}, Vec2(width, 2 * std::abs(middle.z - edge))};
}

}  // namespace

SharedTexture minimap() {
    return stage().minimap();
}

void prepare() {
    stage();
}

void build() {
    stage().build();
    addStillWater("Sea", waterFrom(seaInlet, {0, seaLevel, -2400}, 8600));
    addStillWater("Lake", waterFrom(lakeOutlet, places::lake, 430));
    const Path& middle = river();
    addRiver(stretchOf(middle, distanceAlong(middle, riverSource.spot()),
                       distanceAlong(middle, places::underSouthBridge.spot())),
             riverWidth);
}

}  // namespace content::coast
