#include "driver/tours.h"

#include "content/maps/coast/coast.h"
#include "content/missions/missions.h"

namespace tools {
namespace {

Tour coastTour() {
    using namespace content::coast;
    using namespace places;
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
                      {"turbines", windTurbines[1], 50, 160, 30}},
        .route = {beach.above(30), harbour.above(60), junctions::city(5, 0).above(90),
                  junctions::cityNorthWest.above(130), underNorthBridge.above(45), forest.above(50),
                  forestClearing.above(45), lake.above(50), villageGreen.above(30)}};
}

}  // namespace

std::vector<int> Tour::missions() const {
    std::vector<int> ids;
    for (const content::PadSite& pad : map().pads)
        if (content::missionDefinition(pad.mission)) ids.push_back(pad.mission);
    std::ranges::sort(ids);
    return ids;
}

std::span<const Tour> tours() {
    static const Tour all[] = {coastTour()};
    return all;
}

}  // namespace tools
