/*
 * Brings the canyon's parts together: the regions placed on the landform, the weather and colours
 * of the stage, and the water. They are handed to the map as functions, so nothing is built until
 * one is called.
 */
#include "content/maps/canyon/making.h"

#include "content/maps/stage/stage.h"
#include "content/maps/stage/water.h"

namespace content::canyon {
namespace {

// Late on a hot afternoon, with dust in the air.
constexpr Weather desertWeather{.air = {.ambient = {0.68f, 0.65f, 0.69f},
                                        .groundBounce = {1, 0.88f, 0.74f},
                                        .skyColor = Color::hex(0x2f8fd0),
                                        .fogColor = Color::hex(0xf6dcbc),
                                        .fogDensity = 0.0003f},
                                .sunAngles = {33, 25, 0},
                                .sunColor = Color::hex(0xffecc8),
                                .sunIntensity = 0.56f,
                                .cloudCover = 0.2f};

Scenery allScenery() {
    Scenery scenery(map(), landform());
    scenery.addRegions({addAirstrip, addTown, addCrossings, addOutposts, addRocks, addWilds});
    return scenery;
}

Stage makeStage() {
    // The distance is drawn from plainHeight, a formula that has an answer for any point and
    // leaves out the canyon, the reservoir and the terraces.
    return Stage(allScenery(), {.weather = desertWeather,
                                .groundColor = groundColor,
                                .distantColor = distantColor,
                                .distantHeight = plainHeight});
}

void addWater() {
    // The sheet's middle is 350 ahead of the dam, so its near edge lies along the crest. It is a
    // plain rectangle, and the land rising above reservoirLevel gives the lake its outline.
    constexpr Vec2 reservoirSize{1040, 700};
    const Vec2 middle = places::damCrest.ahead(reservoirSize.y / 2).spot();
    addStillWater("Reservoir", {{atHeight(middle, reservoirLevel)}, reservoirSize});
    addRiver(river(), riverWidth);
    addSpillway();
}

}  // namespace

constexpr MapMaking making{.landform = landform, .stage = makeStage, .addWater = addWater};

}  // namespace content::canyon
