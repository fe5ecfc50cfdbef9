/*
 * Builds the vehicles that a mission's template places: a car that follows a lane made just for
 * it, a runaway that works through a chain of checkpoints, and solid scenery. The two moving kinds
 * share addVehicle, which makes the body, the engine's sound and any police lights; each then gets
 * its own means of steering. The route is cut to the wanted stretch first, since the car is placed
 * where that begins.
 */
#include "content/vehicles/mission_vehicles.h"

#include "content/effects/fire.h"
#include "content/effects/police_lights.h"
#include "content/sounds/sounds.h"
#include "content/vehicles/chassis.h"
#include "content/vehicles/lanes.h"
#include "engine/physics/collider.h"
#include "game/ai/lanes/global_change_name.h"
#include "game/ai/traffic/dump_away.h"
#include "game/core/state/layers.h"

namespace content {
namespace {

constexpr float massPerCubicMetre = 120;
constexpr float boldCornering = 8;
constexpr float runOut = 16;  // beyond a route's end, where the lane's speed falls to nothing
constexpr float seamGap = 5;  // left out on either side of where a loop closes
constexpr float checkpointReach = 8;

// The mass follows the bulk of the collision box: a saloon of 1.9 by 1.48 by 4.6 comes to about
// 1550.
Chassis chassisOf(const Coachwork& coachwork) {
    return {coachwork, massPerCubicMetre * coachwork.size.x * coachwork.size.y * coachwork.size.z};
}

MeshView& addVehicle(Object& parent, const Coachwork& coachwork, const Chassis& chassis,
                     const Place& start) {
    Object& car = parent.addChild("Mission car", start.above(0.2f).pose());
    car.layer = layers::missionVehicle;
    car.tag = missionVehicleTag;
    const SoundClip engine = coachwork.isTracked ? sounds::tankEngine() : sounds::carEngine();
    car.addChild("Engine").add<SoundSource>({.clip = engine,
                                             .volume = 0.6f,
                                             .loop = true,
                                             .playsWhenEnabled = true,
                                             .spatialBlend = 1});
    if (coachwork.policeLamp)
        addPoliceLights(car, {.rightLamp = *coachwork.policeLamp, .startsOn = true});
    return chassis.addTo(car);
}

std::vector<LanePoint> pointsToTheEnd(const Drive& drive) {
    const float total = lengthOf(drive.route);
    Path way = stretchOf(drive.route, drive.startAt, total);
    way.push_back(placeAlong(drive.route, total).ahead(runOut));
    return pointsAlong(way, {.topSpeed = drive.speed, .endSpeed = 0, .cornering = boldCornering});
}

// They are the first of several laps, so that their speeds allow for where the loop closes.
std::vector<LanePoint> pointsOfOneLap(const Drive& drive) {
    const Path once = stretchOf(drive.route, seamGap, lengthOf(drive.route) - seamGap);
    // The straight hop over the seam counts too. On a closed route of 200 metres, once runs from 5
    // to 195 and the hop back brings the lap to about 200.
    const float lap = lengthOf(once) + distance(once.back(), once.front());
    Path laps;
    for (int count = 0; count < 3; ++count) laps.insert(laps.end(), once.begin(), once.end());
    // startAt counts from the end of the seam's gap here, so 0 lies 5 metres into the route. Three
    // laps leave room for one and a half from there while startAt stays below about 1.5 laps.
    const Path way = stretchOf(laps, drive.startAt, drive.startAt + 1.5f * lap);
    std::vector<LanePoint> points =
        pointsAlong(way, {.topSpeed = drive.speed, .cornering = boldCornering});
    // Without this the lane would run on over its own beginning.
    std::erase_if(points, [lap](const LanePoint& point) { return point.distance >= lap - 1; });
    // The first point takes the speed of its neighbour across the join, as its own was worked out
    // with nothing before it.
    points.front().percentOfTopSpeed = points.back().percentOfTopSpeed;
    return points;
}

Waypoints_Holder& addOwnLane(Object& parent, const Drive& drive) {
    Object& ways = parent.addChild("Route");
    Waypoints_Holder& lane =
        addLane(ways, drive.loops ? pointsOfOneLap(drive) : pointsToTheEnd(drive));
    // Comes after addLane, so that the lane is already there when the names are changed.
    ways.add<globalChangeName>().ChangeNames();
    return lane;
}

// Each checkpoint leads to the next and the last to none, so the first is enough to reach them
// all. The way has to yield at least one point, or there is no first to return.
AIChecks& addCheckpoints(Object& parent, const Path& way, float speed) {
    Object& route = parent.addChild("Checkpoints");
    Ref<AIChecks> last;
    for (const LanePoint& point : pointsAlong(way, {speed})) {
        AIChecks& check = route.addChild("Checkpoint", point.place.pose()).add<AIChecks>();
        check.minDistanceOK = checkpointReach;
        if (last) last->nextId = check;
        last = check;
    }
    return *route.findBelow<AIChecks>();
}

void buildBurst(Object& root) {
    addExplosion(root, 5);
    root.add<SoundSource>({.clip = sounds::carSmash(),
                           .playsWhenEnabled = true,
                           .spatialBlend = 1,
                           .nearDistance = 60});
    root.destroyAfter(explosionSeconds);
}

}  // namespace

MissionCar addMissionCar(Object& parent, const Coachwork& coachwork, const Drive& drive) {
    const Chassis chassis = chassisOf(coachwork);
    Waypoints_Holder& lane = addOwnLane(parent, drive);
    // The lane has to exist by now: its first waypoint gives the car both position and heading.
    const Object& start = lane.at(0).object();
    MeshView& body = addVehicle(parent, coachwork, chassis, {start.position(), start.heading()});
    TrafficCar& follower = chassis.addLaneDriver(body.object(), drive.speed);
    follower.wayHolder = lane;
    follower.aiControl->accelSensitivity = 2;
    return {body.object(), *follower.aiControl, body};
}

AIMain& addRunawayCar(Object& parent, const Coachwork& coachwork, const Drive& drive) {
    // The car and its checkpoints use the same cut, so startAt moves both. drive.loops has no
    // effect here.
    const Path way = stretchOf(drive.route, drive.startAt, lengthOf(drive.route));
    Object& car = addVehicle(parent, coachwork, chassisOf(coachwork), placeAlong(way, 0)).object();
    car.add<KitCar>({.topSpeed = drive.speed, .fullLock = 30}).brakeInput = 1;
    car.add<AIMoveToPoint>();
    AIMain& runaway = car.add<AIMain>();
    runaway.firstCheck = addCheckpoints(parent, way, drive.speed);
    runaway.balloonExplode = {"Burst", buildBurst};
    return runaway;
}

MeshView& addParkedVehicle(Object& parent, const Coachwork& coachwork, const Place& place) {
    Object& car = parent.addChild("Parked vehicle", place.pose());
    car.layer = layers::structure;
    // Models stand on the origin, so the box is raised by half its height: for a bus 3 high, to
    // 1.5.
    car.add<Collider>(
        {.shape = BoxShape{coachwork.size}, .centre = worldUp * coachwork.size.y / 2.0f});
    return car.add<MeshView>(parkedModel(coachwork));
}

}  // namespace content
