/*
 * Lists what there is to see on the two maps: landmarks with the direction, distance and height to
 * view them from, and a route to fly. The positions come from the maps' own named places, so most
 * of them follow when a place is moved. A tour keeps its map as a function, which missions() calls
 * to work out which missions start there.
 */
#include "driver/tours.h"

#include "content/maps/canyon/canyon.h"
#include "content/maps/coast/coast.h"
#include "content/missions/missions.h"

namespace tools {
namespace {

// The using directives stay inside the function because both maps have names in common, such as
// map, which would be ambiguous at file level.
Tour coastTour() {
    using namespace content::coast;
    using namespace places;
    // The numbers after a position are heading, distance and height. Those left out take the
    // defaults of Landmark, so the beach is seen at heading 40 from 100 away with the eye resting
    // 10 up.
    return {
        .name = "coast",
        .map = map,
        .landmarks = {{"heliport", heliport, 40, 70},
                      {"city", cityCentre, 90, 220, 50},
                      {"skyscraper", skyscraper, 235, 150, 60},
                      {"park", cityPark, 60, 45},
                      {"football", footballGround, 30, 80},
                      {"harbour", harbour, 340, 190},
                      {"ship", ship, 50, 130},
                      {"warehouses", warehouses, 90, 110},
                      {"beach", beach, 40},
                      {"islets", palmIslet, 20, 140},
                      {"lighthouse", lighthouse, 310, 170, 20},
                      {"south_bridge", underSouthBridge, 0, 130},
                      {"north_bridge", underNorthBridge, 180},
                      {"water_mill", waterMill, 70, 50},
                      {"village", villageGreen, 20, 90},
                      {"lake", lake, 90},
                      {"forest", forestClearing, 160, 35},
                      {"lookout", lookoutTower, 310, 60, 20},
                      {"wrecking_yard", wreckingYard, 270, 70},
                      {"mountain", mountainLedge, 20, 220},
                      {"pass", junctions::passSummit, 80, 60},
                      {"army_base", armyBase, 40},
                      {"farm", farmstead, 80, 80},
                      {"windmill", windmill, 20, 60},
                      {"turbines", windTurbines[1], 50, 160, 30},
                      {"power_line", engine::Vec3{60, 16, 187}, 50, 30, 18}},
        .route = {beach.above(30), harbour.above(100), junctions::city(1, 0).above(110),
                  junctions::cityNorthWest.above(90), underNorthBridge.above(45), forest.above(70),
                  underNorthBridge.ahead(-400).above(90), lake.above(50), villageGreen.above(30)}};
}

Tour canyonTour() {
    using namespace content::canyon;
    using namespace places;
    // Kept as places rather than bare points, because the landmarks below take their viewing
    // heading from them: the great arch is seen along its own heading and the north arch against
    // it.
    const content::Place northArch = riverAt(northArchNorthing),
                         greatArch = riverAt(greatArchNorthing);
    // A negative above() moves the point down, as for the dam and the bridge, where the view rests
    // below the crest or the deck.
    return {
        .name = "canyon",
        .map = map,
        .landmarks = {{"airstrip", apron, 30, 70},
                      {"town", junctions::town(2, mainStreet), 90, 150},
                      {"plaza", plaza, 0, 50},
                      {"truck_stop", truckStop, 130, 80},
                      {"dam", damCrest.above(-60), 0, 160},
                      {"reservoir", marina, 80},
                      {"north_arch", northArch, northArch.heading + 180, 110, 25},
                      {"great_arch", greatArch, greatArch.heading, 110, 55},
                      {"bridge", bridgeDeck.above(-50), 0, 120},
                      {"window", window, 60, 120, 20},
                      {"needle", needle.foot, 60, 260, 70},
                      {"hoodoos", hoodooGarden, 0, 130},
                      {"pueblo", puebloMesa.top(), 30, 70},
                      {"mine", mine, 300, 90},
                      {"oil_field", oilField, 320, 80},
                      {"pumpjack", oilField.headed(20).ahead(48).moved({-4, 0, 0}), 340, 9, 1.5f},
                      {"adobe_house", apron.shifted({25, 0, -94}), 180, 26, 3},
                      {"ranch", ranch, 80, 70},
                      {"solar_farm", solarFarm, 330}},
        .route = {start.above(30), plaza.above(60), truckStop.above(40), bridgeDeck.above(30),
                  greatArch.above(170), northArch.above(130), damCrest.above(40),
                  reservoir.above(30)}};
}

}  // namespace

// Pads whose mission has no definition are left out. Pads for 7, 3 and 9, with 9 undefined, give 3
// and 7; the sorting makes the result independent of the order of the pads.
std::vector<int> Tour::missions() const {
    std::vector<int> ids;
    for (const content::PadSite& pad : map().pads)
        if (content::missionDefinition(pad.mission)) ids.push_back(pad.mission);
    std::ranges::sort(ids);
    return ids;
}

// The array is built on the first call and lasts as long as the program, so the span and the
// references into it stay valid.
std::span<const Tour> tours() {
    static const Tour all[] = {coastTour(), canyonTour()};
    return all;
}

}  // namespace tools
