// Three burning cars on the coast road, and five burning houses near the lake.
#include "content/maps/coast/coast.h"
#include "content/missions/rescues/kit/fires.h"
#include "content/missions/rescues/kit/slung_gear.h"
#include "content/missions/rescues/rescues.h"
#include "content/palette.h"
#include "content/vehicles/mission_vehicles.h"
#include "content/vehicles/models/vehicles.h"

namespace content {
namespace {

using namespace coast::places;

// addBlaze adds 2.5 of slack on both sides, so the action zones come out 8.2 wide for a car and
// 13.5 for a house.
constexpr float carFireSize = 3.2f, houseFireSize = 8.5f;

// Scorched, and on the verge, where the traffic can pass it.
void addBurningCar(MissionBuilder& mission, const Coachwork& car, const Place& place) {
    // The caller's offsets start from a point on the road, so the spot is set on the ground again,
    // with its heading kept.
    const Place onVerge = coast::map().onGround(place.spot(), place.heading);
    addParkedVehicle(mission.root(), car, onVerge).setColor(colors::white.shaded(0.7f));
    // The fire sits at 70 percent of the car's height: 1.4 up on a car 2 high.
    addBlaze(mission, onVerge.above(car.size.y * 0.7f), carFireSize);
}

void buildBurningCars(MissionBuilder& mission) {
    const Place accident = coast::roads().nearest(bay.spot() + Vec2(20, 190)).headed(260);
    // This has to come before the first burning car, since it creates the "AllFire" object under
    // which addBlaze puts its fires.
    CanadairMain& script = addFireFighting(mission, accident);
    script.isCarAccident = true;
    script.CameraFirstPos = mission.point("CameraFirstPos", accident.moved({-4, 7, -32}), accident);
    addBurningCar(mission, vehicles::van(palette::white), accident.moved({10, 0, -8}).turned(35));
    addBurningCar(mission, vehicles::saloon(palette::red), accident.moved({-10, 0, 4}).turned(160));
    addBurningCar(mission, vehicles::hatchback(palette::blue),
                  accident.moved({10.5f, 0, 15}).turned(-70));

    // The farthest car is about 18 from the accident, so a radius of 60 slows the helicopter well
    // before it is over the fires.
    mission.zone<SlowModeCanadair>({accident, 60});
    mission.star<CanadairStar>(bay.shifted({90, 20, 30}));
    mission.star<CanadairStar>(bay.shifted({-100, 26, 20}));
    mission.endPad({.at = coastRoadLayBy});
}

void buildVillageFire(MissionBuilder& mission) {
    // The green is the beacon's first position, the centre of the slow zone and the landing place
    // at the end.
    CanadairMain& script = addFireFighting(mission, villageGreen);
    script.isFireInVillage = true;
    script.CameraFirstPos = mission.point("CameraFirstPos", bakery.shifted({-14, 24, -52}), bakery);
    // Each fire starts 2 below roof height, so its flames rise through the roof and not from the
    // ground.
    for (const Place& house : villageHouses)
        addBlaze(mission, house.above(villageRoofHeight - 2), houseFireSize);

    mission.zone<SlowModeCanadair>({villageGreen, 105});
    mission.star<CanadairStar>(lake.shifted({60, 22, 60}));
    mission.star<CanadairStar>(waterMill.shifted({-35, 32, 50}));
    mission.endPad({.at = villageGreen});
}

}  // namespace

MissionDefinition burningCars() {
    return {.start = coast::map().padOf(5).above(35).toward(bay),
            .startsInAir = true,
            .camera = gearCamera,
            .build = buildBurningCars};
}

// The helicopter begins 35 above its pad, already facing the lake.
MissionDefinition villageFire() {
    return {.start = coast::map().padOf(10).above(35).toward(lake),
            .startsInAir = true,
            .camera = gearCamera,
            .build = buildVillageFire};
}

}  // namespace content
