// Everything that drives, on the real roads of the maps.
#include <deque>
#include <map>
#include <set>

#include "content/maps/canyon/canyon.h"
#include "content/maps/coast/coast.h"
#include "content/vehicles/ai_helicopter.h"
#include "content/vehicles/mission_vehicles.h"
#include "engine/render/mesh_view.h"
#include "engine/scene/chance.h"
#include "engine/scene/world.h"
#include "game/ai/traffic/ai_checker.h"
#include "game/ai/traffic/dump_away.h"
#include "game/ai/traffic/inst_destroy_traffic.h"
#include "game/ai/traffic/shader_alpha.h"
#include "game/ai/traffic/vanto_fast_traffic.h"
#include "game/core/state/layers.h"
#include "tests/journeys/flying_journey.h"

namespace content {
namespace {

using namespace coast::junctions;

// The nearest place is looked up from the point's position on the map, but the distance goes to
// the point itself, so being too high or too low counts as well.
float offPath(const Path& path, Vec3 point) {
    return distance(placeAlong(path, distanceAlong(path, onMap(point))).position, point);
}

class OnTheRoads : public FlyingJourney {
protected:
    explicit OnTheRoads(int map = 1) {
        tools::enterFreeFlight(driver, map);
        Config::Step = Config::stepInGame;
    }

    // Too high to hit anything.
    void hoverOver(const Place& place) { driver.place(place.above(45), place.heading); }

    static std::vector<Ref<InstDestroyTraffic>> traffic() {
        auto cars = world().findAll<InstDestroyTraffic>();
        std::erase_if(cars, [](const auto& car) { return !car->fullInst; });
        return cars;
    }

    static float speedOf(const Object& car) { return length(car.get<Body>()->velocity()); }

    static Object& startMission(const std::function<void(Object&)>& build) {
        return instantiate({"Mission", [&](Object& root) {
                                root.add<SetTrafic>();
                                build(root);
                            }});
    }
};

struct RoundTrip {
    const Map& (*map)();
    std::vector<Vec3> stops;  // from the middle of town, over every bridge
};

void PrintTo(const RoundTrip& trip, std::ostream* out) {
    *out << "Map" << trip.map().number;
}

RoundTrip roundTheCoast() {
    return {coast::map,
            {city(3, 2), citySouthWest, lighthouseTurn, yardTurn, crossroads, village, baseGate,
             farmSouth, city(3, 2)}};
}

RoundTrip roundTheCanyon() {
    using namespace canyon::junctions;
    return {canyon::map,
            {town(1, 1), truckStopTurn, mineTurn, damTurn, ranchTurn, town(1, 1), airstripTurn}};
}

class OnEveryMap : public OnTheRoads, public testing::WithParamInterface<RoundTrip> {
protected:
    // GetParam can be called this early, before the WithParamInterface base is built, because
    // googletest keeps the parameter in a static that it sets before creating the fixture.
    OnEveryMap() : OnTheRoads(GetParam().map().number) {}

    float offRoad(Vec3 point) const {
        return distance(roads.nearest(onMap(point)).position, point);
    }

    // Seen once a second: it has left a junction at an angle to the way it came in.
    bool isTurning(const Object& car, std::deque<float>& headings) const {
        constexpr std::size_t seconds = 4;
        constexpr float reach = 30, sharpest = 50;
        // The caller keeps one deque per car and asks once a second, so four headings span three
        // seconds. For 0, 10, 60 and 85 degrees the ends differ by 85, which is over 50 and counts
        // as a turn if a junction is within 30 m.
        headings.push_back(car.heading());
        if (headings.size() > seconds) headings.pop_front();
        const bool nearJunction = std::ranges::any_of(roads.junctions(), [&](Vec3 junction) {
            return distance(onMap(junction), onMap(car.position())) < reach;
        });
        return nearJunction && headings.size() == seconds &&
               std::abs(angleDifference(headings.front(), headings.back())) > sharpest;
    }

    const RoadGraph& roads = GetParam().map().roads;
};

INSTANTIATE_TEST_SUITE_P(Traffic, OnEveryMap, testing::Values(roundTheCoast(), roundTheCanyon()),
                         testing::PrintToStringParamName());

TEST_P(OnEveryMap, EveryLaneLiesOnItsRoadAndLeadsOn) {
    for (const auto& lane : findOn<VantoFastTraffic>(VantoFastTraffic::objectName)->wayholders) {
        EXPECT_FALSE(lane->waypoints.back()->Turns.empty());
        for (const Ref<Waypoint>& waypoint : lane->waypoints) {
            const Vec3 point = waypoint->object().position();
            // The ray starts 3 m up, so that a waypoint lying slightly under the surface still
            // finds the ground above it.
            const auto ground =
                physics().cast({.from = point + worldUp * 3.0f, .layers = maskOf(layers::ground)});
            ASSERT_NEAR(ground->point.y, point.y, 0.5f) << testing::PrintToString(point);
            ASSERT_LT(offRoad(point), 6) << testing::PrintToString(point);
        }
    }
}

TEST_P(OnEveryMap, TrafficKeepsComingStaysOnTheRoadAndNeverJams) {
    const Path tour = roads.route(GetParam().stops);
    // Indexing by serial adds an entry when a car is first seen, so the size of this map is also
    // the number of different cars met.
    std::map<std::uint64_t, int> secondsAtRest;
    std::map<std::uint64_t, std::deque<float>> headings;  // of the last few seconds
    std::set<std::uint64_t> turned;
    int samples = 0, onBridges = 0;
    for (int second = 0; second < 600; ++second) {
        // It lingers in town, where the junctions are.
        hoverOver(placeAlong(tour, lengthOf(tour) * fractionBetween(200, 600, second)));
        driver.run(1);
        for (const auto& life : traffic()) {
            const Object& car = life->object();
            int& resting = secondsAtRest[life->serial()];
            // Counts seconds in a row, and a second at 1 m/s or more sets it back to 0. A car may
            // wait for 19 seconds, but the twentieth fails the test.
            resting = speedOf(car) < 1 ? resting + 1 : 0;
            SCOPED_TRACE(car.name() + " at " + testing::PrintToString(car.position()));
            ASSERT_LT(resting, 20);
            ASSERT_LT(offRoad(car.position()), 7);
            ASSERT_GT(car.up().y, 0.9f);
            onBridges += roads.isOnBridge(car.position());
            if (isTurning(car, headings[life->serial()])) turned.insert(life->serial());
            ++samples;
        }
    }
    // The checks in the loop would pass on an empty road, so these ask for enough to have been
    // seen. 600 * 9 means more than nine cars at a time on average, and of 160 cars more than 20
    // must have turned.
    EXPECT_GT(secondsAtRest.size(), 150u);
    EXPECT_GT(samples, 600 * 9);
    EXPECT_GT(onBridges, 20);
    EXPECT_GT(turned.size(), secondsAtRest.size() / 8);
}

TEST_P(OnEveryMap, ACarStopsForTheHelicopterHonksWaitsAndGoesOn) {
    auto& manager = *findOn<VantoFastTraffic>(VantoFastTraffic::objectName);
    const Waypoints_Holder& lane = manager.lane(0);
    manager.posCheckers.clear();
    for (const auto& life : traffic()) life->object().destroy();
    driver.place(lane.at(7).object().position() + worldUp * 1.0f, 90);
    manager.countCars = 0;
    manager.InstantiateAiCar(0, 0, 0);
    const Object& car = world().findAll<InstDestroyTraffic>().back()->object();
    const AIChecker& sensor = *car.findBelow<AIChecker>();
    const Vec3 spot = position();

    // The helicopter is put back each time the condition is asked, so that it cannot drift away
    // from where the car has to meet it. Until the sensor notices it, the checks below mean
    // nothing.
    ASSERT_TRUE(driver.runUntil(
        [&] {
            driver.place(spot, 90);
            return sensor.count > 0;
        },
        20));
    // The car is still faster than 15 m/s when it senses the helicopter, so the checks below ask
    // it to brake to under 0.5 within three seconds and more than 5 m short.
    EXPECT_GT(speedOf(car), 15);
    EXPECT_TRUE(sensor.beepAudio->isPlaying());
    EXPECT_TRUE(driver.runUntil([&] { return speedOf(car) < 0.5f; }, 3));
    EXPECT_GT(distance(car.position(), spot), 5);
    // A car that waits costs nothing, until the way is clear.
    EXPECT_TRUE(driver.runUntil(
        [&] {
            driver.place(spot, 90);
            return car.get<Body>()->isAsleep();
        },
        4));
    // This lifts the helicopter 45 m out of the way. The car's body is asleep by now, so reaching
    // 8 m/s also shows that it was woken.
    hoverOver({spot});
    driver.run(4);
    EXPECT_GT(speedOf(car), 8);
}

// Fourteen cars that go no further than 280 m leave more than seven in sight at a time.
TEST_F(OnTheRoads, APlayerOverTheCitySeesCarsInItsStreets) {
    constexpr float inSight = 250;
    int seen = 0, samples = 0;
    for (int second = 0; second < 90; ++second) {
        driver.place(city(3, 1).above(70), 0);
        driver.run(1);
        // The first 15 seconds let the streets fill and are not counted, which leaves 75 samples
        // and a total of more than 525 sightings to reach.
        if (second < 15) continue;
        const Vec3 eye = findObject("Main Camera")->position();
        for (const auto& life : traffic())
            seen += life->shader->renderObjs.front()->isSeen() &&
                    distance(life->object().position(), eye) < inSight;
        ++samples;
    }
    EXPECT_GT(seen, samples * 7);
}

struct Errand {
    const char* name;
    Coachwork (*vehicle)();
    std::vector<Vec3> stops;
    float speed;
    float aside = inRightLane;
    bool runsAway = false;
};

void PrintTo(const Errand& errand, std::ostream* out) {
    *out << errand.name;
}

// RoundTheCity alone begins and ends at the same stop, so drive() follows it as a loop for two
// laps and does not expect it to stop.
const Errand errands[] = {
    {"Limousine",
     vehicles::limousine,
     {city(1, 5), city(1, 3), city(4, 3), city(4, 1), city(2, 1), harbourGate, harbourEast},
     16},
    {"OverThePass",
     vehicles::limousine,
     {baseYard, passSummit, village, crossroads},
     20,
     onCentreLine},
    {"RoundTheCity",
     vehicles::robbersCar,
     {city(1, 1), city(5, 1), city(5, 4), city(1, 4), city(1, 1)},
     22},
    {"CoastRoad", vehicles::policeCar, {city(2, 0), lighthouseTurn, yardTurn, crossroads}, 28},
    {"Tank", vehicles::tank, {baseGate, farm, farmSouth, city(4, 4), city(4, 2), city(2, 2)}, 14},
    {"Escort",
     vehicles::escortCar,
     {baseGate, farm, farmSouth, city(4, 4), city(4, 2), city(2, 2)},
     16,
     inRightLane,
     true},
};

class MissionVehicles : public OnTheRoads, public testing::WithParamInterface<Errand> {
protected:
    // Returns how many cars it threw aside.
    int drive(const Errand& errand) {
        const Path route = coast::roads().route(errand.stops, errand.aside);
        const Drive drive{.route = route,
                          .speed = errand.speed,
                          .loops = errand.stops.front() == errand.stops.back()};
        // As in a first mission, some of the cars about are from before it and cannot be thrown.
        VantoFastTraffic::inMission = false;
        // Five seconds over the start give traffic time to gather there before the mission begins.
        hoverOver(placeAlong(route, 0));
        driver.run(5);
        Ref<Object> car;
        Object& mission = startMission([&](Object& root) {
            car = errand.runsAway ? addRunawayCar(root, errand.vehicle(), drive).object()
                                  : addMissionCar(root, errand.vehicle(), drive).object;
        });
        std::set<std::uint64_t> thrown;
        driver.run(1);
        float travelled = 0;
        // Ends 50 m short, because slowing down for the stop would be taken for coming to grief. A
        // route of 1000 m is followed for 950, and a loop of that length for 1950.
        for (const float way = lengthOf(route) * (drive.loops ? 2 : 1) - 50; travelled < way;) {
            const Vec3 before = car->position();
            hoverOver({before, car->heading()});
            // With the car's own velocity the helicopter stays roughly above it for the half
            // second until it is placed again.
            helicopter().body().setVelocity(car->get<Body>()->velocity());
            driver.run(0.5);
            travelled += distance(before, car->position());
            if (offPath(route, car->position()) > 5 || car->up().y < 0.9f || speedOf(*car) < 2) {
                ADD_FAILURE() << "came to grief at " << testing::PrintToString(car->position());
                break;
            }
            // The same thrown car may be found again half a second later, and the set of serials
            // still counts it once.
            for (const auto& rammed : world().findAll<DumpAway>()) {
                if (rammed->colision) thrown.insert(rammed->serial());
            }
        }
        if (!drive.loops && !HasFailure()) expectToStopAt(*car, route.back());
        mission.destroy();
        return static_cast<int>(thrown.size());
    }

    void expectToStopAt(const Object& car, Vec3 end) {
        // About 50 m of the route are left here. At its speed of 14 the tank needs under four
        // seconds for them, which leaves six to come to rest.
        driver.run(10);
        EXPECT_LT(speedOf(car), 0.5f);
        EXPECT_LT(distance(car.position(), end), 16);
    }
};

TEST_P(MissionVehicles, KeepToTheirRoutesThroughTraffic) {
    int thrown = 0;
    for (int seed = 1; seed <= 2 && !HasFailure(); ++seed) {
        SCOPED_TRACE(seed);
        // Each drive starts from a known seed, and the trace names it if the drive fails. The cars
        // thrown are added up over both drives, so one of them may meet none.
        chance().rules = Random(seed);
        thrown += drive(GetParam());
    }
    // A car on the centre line may get through without ramming anything, so it is excused from
    // this.
    EXPECT_TRUE(thrown > 0 || GetParam().aside == onCentreLine);
}

INSTANTIATE_TEST_SUITE_P(Coast, MissionVehicles, testing::ValuesIn(errands),
                         [](const auto& test) { return test.param.name; });

TEST_F(OnTheRoads, TheAiHelicopterFliesItsCourseAndLands) {
    // The last two points are over the same junction, 15 m and then 1 m up, so the course ends in
    // a vertical descent.
    const Path course{city(0, 0).above(20), city(3, 0).above(35), city(3, 2).above(50),
                      city(1, 2).above(25), city(1, 4).above(15), city(1, 4).above(1)};
    std::optional<AiHelicopter> leader;
    startMission([&](Object& root) { leader.emplace(addAiHelicopter(root, {.course = course})); });
    const Object& flown = leader->pilot.object();
    float widest = 0;
    for (const Ref<ParcoursInit>& node : leader->nodes) {
        ASSERT_TRUE(driver.runUntil(
            [&] {
                // This runs each time the condition is asked, so widest covers the flight up to
                // the last node. The difference is flattened, so it measures straying to the side
                // and leaves out errors in height.
                widest = std::max(
                    widest,
                    length(flat(placeAlong(course, distanceAlong(course, onMap(flown.position())))
                                    .position -
                                flown.position())));
                return leader->pilot.go(node->object().position()) < node->minDistanceOK;
            },
            22))
            << node->object().name();
    }
    EXPECT_LT(widest, 12);
}

}  // namespace
}  // namespace content
