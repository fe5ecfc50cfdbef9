// The named places of the coast. x runs east and z north, and the sea is at height 0. Each place is
// on the surface that is there: the ground, a roof, a deck or the water.
#pragma once

#include <array>

#include "content/maps/place.h"

namespace content::coast {

inline constexpr float seaLevel = 0;
inline constexpr float lakeLevel = 10;
inline constexpr float cityLevel = 5;  // also of the heliport and the harbour

// The city is a grid of avenues, counted from the west, and streets, counted from the south.
inline constexpr int avenueCount = 7;
inline constexpr int streetCount = 6;
inline constexpr float blockPitch = 110;

// The junctions of the road graph.
namespace junctions {

constexpr Place city(int avenue, int street) {
    return {{100 + blockPitch * avenue, cityLevel, -560 + blockPitch * street}};
}

inline constexpr Place citySouthWest = city(0, 0);  // the coast road leaves here
inline constexpr Place citySouthEast = city(6, 0);  // and here, for the east cape
inline constexpr Place cityNorthWest = city(0, 5);  // to the crossroads
inline constexpr Place cityNorthEast = city(6, 5);
inline constexpr Place cityEastGate = city(6, 4);  // to the farmland

inline constexpr Place harbourGate{{320, cityLevel, -660}};  // south of city(2, 0)
inline constexpr Place harbourMiddle{{540, cityLevel, -660}};
inline constexpr Place harbourEast{{760, cityLevel, -660}};

inline constexpr Place lighthouseTurn{
    {-800, 20, -590}};  // on the coast road, past the south bridge
inline constexpr Place westCape{{-1080, 24, -380}};
inline constexpr Place yardTurn{{-900, 20, -20}};
inline constexpr Place crossroads{{-120, 16, 190}};  // east of the north bridge
inline constexpr Place village{{-80, 18, 650}};
inline constexpr Place passSummit{{450, 68, 700}};
inline constexpr Place baseGate{{930, 40, 830}};
inline constexpr Place baseYard{{960, 40, 960}};  // a dead end, inside the fence
inline constexpr Place farm{{980, 24, 350}};
inline constexpr Place farmSouth{{1000, 12, -40}};

}  // namespace junctions

namespace places {

// ---- The heliport
inline constexpr Place heliport{{-15, cityLevel, -240}};
inline constexpr Place start{{5, cityLevel, -280}, 0};
inline constexpr Place hangarSpot{{30, cityLevel, -190}, 90};
inline constexpr Place heliportApron{{-40, cityLevel, -210}};  // open, for an end pad

// ---- The city. Towers stand at least 18 m back from the middle of a street.
constexpr Place cityBlock(int column, int row) {
    return junctions::city(column, row).shifted({blockPitch / 2, 0, blockPitch / 2});
}

inline constexpr Place cityCentre = junctions::city(3, 2);
inline constexpr Place cityPark = cityBlock(1, 2);    // holds pad 3
inline constexpr Place cityPlaza = cityBlock(4, 3);   // holds pad 16
inline constexpr Place citySquare = cityBlock(2, 1);  // open, for an end pad
inline constexpr Place skyscraper = cityBlock(3, 2);
inline constexpr float skyscraperHeight = 180;
inline constexpr float skyscraperRoofSide = 40;  // flat and clear
inline constexpr Place skyscraperRoof = skyscraper.above(skyscraperHeight);

inline constexpr Place footballGround{{-20, cityLevel, -75}, 90};

// ---- The harbour
inline constexpr float quayEdge = -770;  // its z; it runs from x = 300 to 820
inline constexpr Place harbour{{540, cityLevel, -700}};
inline constexpr Place quay{{400, cityLevel, -725}, 90};      // open for 35 m all round
inline constexpr Place quayWest{{335, cityLevel, -715}, 90};  // open, for an end pad
inline constexpr Place ship{{440, seaLevel, -790}, 90};
inline constexpr Place shipDeck{{410, 8, -790}, 90};  // clear for 60 m by 24 m around this
inline constexpr Place warehouses{{650, cityLevel, -660}};
// Lanes 18 m wide, running north and south between the warehouses.
inline constexpr std::array warehouseLanes{
    Place{{622, cityLevel, -612}, 180}, Place{{678, cityLevel, -612}, 180},
    Place{{622, cityLevel, -708}, 0}, Place{{678, cityLevel, -708}, 0}};

// ---- The sea, which is 14 m deep or more from 60 m off any shore
inline constexpr Place lighthouse{{-850, 24, -790}};
inline constexpr Place rescueIslet{{-150, 5, -980}};  // level and open for 25 m all round
inline constexpr Place rockIslet{{-460, 26, -1060}};
inline constexpr Place palmIslet{{150, 6, -1080}};
inline constexpr Place farIslet{{900, 16, -1040}};
inline constexpr float isletRadius = 85;  // boats are clear of each beyond this
inline constexpr Place beach{{-20, 3, -675}, 180};
inline constexpr Place bay{{-620, seaLevel, -740}};       // deep water beside the coast road
inline constexpr Place coastRoadLayBy{{-700, 18, -510}};  // open, for an end pad

// ---- The river. The bridges' places are on the water beneath them, facing downstream.
inline constexpr Place lake{{-380, lakeLevel, 900}};       // 14 m deep or more for 100 m all round
inline constexpr Place lakeShore{{-195, lakeLevel, 850}};  // by the village
inline constexpr Place underNorthBridge{{-390, 5, 190}, 180};
inline constexpr Place underSouthBridge{{-385, seaLevel, -520}, 180};
inline constexpr Place riverMouth{{-375, seaLevel, -700}, 180};

// ---- The village
inline constexpr Place villageGreen{{-100, 18, 745}};  // open, for an end pad
inline constexpr Place waterMill{{-203, 12, 590}, 270};
inline constexpr float villageRoofHeight = 9;  // of these houses' ridges
inline constexpr Place bakery{{-150, 18, 700}, 50};
inline constexpr Place fishersHouse{{-165, 18, 770}, 110};
inline constexpr Place inn{{-110, 18, 815}, 170};
inline constexpr Place school{{-48, 18, 792}, 230};
inline constexpr Place smithy{{-35, 18, 732}, 280};
inline constexpr std::array villageHouses{bakery, fishersHouse, inn, school, smithy};

// ---- The west
inline constexpr Place forest{{-850, 30, 250}};
inline constexpr Place forestClearing{{-880, 32, 430}};  // level and open for 40 m all round
inline constexpr Place lookoutTower{{-1060, 70, 680}};
inline constexpr Place wreckingYard{{-990, 20, 50}};   // open for 30 m all round
inline constexpr Place yardForecourt{{-905, 20, 65}};  // open, for an end pad

// ---- The mountain
inline constexpr Place mountainPeak{{470, 310, 1090}};
inline constexpr Place mountainLedge{{350, 160, 900}, 200};  // level for 22 m; faces the drop
inline constexpr Place passLayBy{{520, 68, 635}};            // open, for an end pad

// ---- The east
inline constexpr Place armyBase{{1010, 40, 970}};
inline constexpr Place paradeGround{{1030, 40, 950}};  // open, for an end pad
inline constexpr Place farmstead{{1070, 24, 340}, 270};
inline constexpr Place hiddenBarn{{1160, 26, 520}, 200};
inline constexpr Place behindTheBarn{{1172, 26, 550}, 110};  // level, out of sight of the road
inline constexpr Place windmill{{860, 26, 440}, 200};
inline constexpr std::array windTurbines{Place{{1170, 24, 200}, 215}, Place{{1190, 22, 80}, 215},
                                         Place{{1200, 20, -40}, 215}, Place{{880, 20, 170}, 215},
                                         Place{{860, 15, 50}, 215}};

}  // namespace places
}  // namespace content::coast
