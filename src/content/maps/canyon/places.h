// The named places of the canyon. x runs east and z north. Each place is on the surface that is
// there: the ground, a deck, a mesa's cap or the water.
#pragma once

#include <array>

#include "content/maps/place.h"

namespace content::canyon {

inline constexpr float plainLevel = 110;  // also of the canyon's rim
inline constexpr float deckLevel = 113;   // of the dam and the bridge
inline constexpr float reservoirLevel = 102;
inline constexpr float tailwaterLevel = 24;  // of the river below the dam

constexpr Place onPlain(float x, float z, float heading = 0) {
    return {{x, plainLevel, z}, heading};
}

// The town is a grid of avenues, counted from the west, and streets, counted from the south.
inline constexpr int avenueCount = 4;
inline constexpr int streetCount = 3;
inline constexpr int mainStreet = 1;
inline constexpr float blockPitch = 100;

// The junctions of the road graph.
namespace junctions {

constexpr Place town(int avenue, int street) {
    return onPlain(420 + blockPitch * avenue, -360 + blockPitch * street);
}

inline constexpr Place airstripTurn = onPlain(430, 130);
inline constexpr Place damTurn{{190, 112, 620}};
inline constexpr Place mineTurn{{-850, 116, 20}};
inline constexpr Place truckStopTurn = onPlain(290, -600);
inline constexpr Place ranchTurn = onPlain(1010, 60);

}  // namespace junctions

// A table of rock on a slope of scree. Small ones are buttes.
struct Mesa {
    Place foot;
    Vec2 radii;
    float height;

    constexpr Place top() const { return foot.above(height); }
};

namespace places {

// ---- The airstrip
inline constexpr Place runway = onPlain(320, 190);
inline constexpr Vec2 runwaySize{28, 500};
inline constexpr Place apron = onPlain(215, 130);
inline constexpr Place start = onPlain(185, 130, 305);
inline constexpr Place hangarSpot = onPlain(235, 190);
inline constexpr Place visitorsPad = onPlain(175, 70);  // open, for an end pad

// ---- The town
constexpr Place townBlock(int column, int row) {
    return junctions::town(column, row).shifted({blockPitch / 2, 0, blockPitch / 2});
}

inline constexpr Place plaza = townBlock(1, 1);
inline constexpr Place waterTowerFoot = onPlain(365, -215);
inline constexpr Place truckStop = onPlain(215, -645);
inline constexpr Place caravanPark = onPlain(590, -470);

// ---- The water. The river runs due south below the dam and under the bridge.
inline constexpr Place damCrest{{-100, deckLevel, 620}};
inline constexpr float damLength = 320;
inline constexpr Place reservoir{{-120, reservoirLevel, 900}};
inline constexpr Place marina{{70, reservoirLevel, 800}, 300};  // on the shore, facing the water
inline constexpr Place bridgeDeck{{-40, deckLevel, -600}, 90};
inline constexpr float bridgeLength = 320;

// Stone arches span the river where it passes these z.
inline constexpr float northArchNorthing = 250, greatArchNorthing = -250, southArchNorthing = -930;

// ---- The rocks
inline constexpr Mesa chimney{onPlain(-65, 110), {24, 30}, 92};
inline constexpr Mesa needle{onPlain(650, 400), {19, 22}, 170};
inline constexpr Mesa puebloMesa{onPlain(-700, -810, 30), {135, 105}, 125};
inline constexpr Place window = onPlain(720, 120, 60);  // an arch, facing through its opening
inline constexpr Place hoodooGarden = onPlain(230, -900);

// ---- The outposts
inline constexpr Place mine{{-965, 116, -10}};
inline constexpr Place ranch = onPlain(1100, 90, 270);
inline constexpr Place solarFarm = onPlain(850, -400);
inline constexpr Place oilField = onPlain(-620, 400);
inline constexpr std::array roundFields{onPlain(900, -60), onPlain(1150, -70), onPlain(1130, 260),
                                        onPlain(590, -40)};
inline constexpr float roundFieldRadius = 62;

}  // namespace places
}  // namespace content::canyon
