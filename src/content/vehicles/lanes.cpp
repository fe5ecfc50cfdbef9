/*
 * Turns paths and a road graph into lanes of waypoints that traffic can follow. A path is sampled
 * finely, given speeds from its end backwards, and then thinned to the points that matter. Roads
 * become one lane each way, stopping short of the junctions, and a second pass links the end of a
 * lane to those that lead on.
 */
#include "content/vehicles/lanes.h"

#include "engine/physics/collider.h"
#include "game/core/state/layers.h"

namespace content {
namespace {

constexpr float sampleSpacing = 4;
constexpr float longestGap = 18;
constexpr float sharpestKink = 6;  // degrees between one waypoint and the next
constexpr float slowing = 4;       // metres a second squared

constexpr float junctionRadius = 11;
constexpr float junctionSpeed = 8;
constexpr float streetSpeed = 13;
constexpr float straightOn = 20;  // degrees
constexpr float turningCircle = 7;

std::vector<float> speedsAlong(const Path& path, const Pace& pace) {
    std::vector<float> speeds(path.size(), pace.endSpeed);
    // Runs backwards because a speed depends on the one after it: to be at 8 in 4 m, a car may do
    // at most sqrt(64 + 32), about 9.8, here. The path must not be empty.
    for (std::size_t i = path.size() - 1; i-- > 0;) {
        const Vec3 onward = flat(path[i + 1] - path[i]);
        const float bend =
            i == 0 ? 0 : toRadians(angleBetween(flat(path[i] - path[i - 1]), onward));
        // Length over angle is the radius of the bend. 4 m with a turn of 0.2 radians gives 20 m,
        // and a cornering of 5 then allows 10 m a second.
        const float inBend =
            bend > 0 ? std::sqrt(pace.cornering * length(onward) / bend) : pace.limit;
        const float inTime = std::sqrt(square(speeds[i + 1]) + 2 * slowing * length(onward));
        speeds[i] = std::min({pace.limit, inBend, inTime});
    }
    return speeds;
}

// One direction of a road.
struct Carriageway {
    std::size_t from, to;
    std::size_t road;
    // A pointer, not a reference, so that carriageways can be assigned when joinOnward erases some
    // from its list.
    Waypoints_Holder* lane;

    Waypoint& first() const { return *lane->waypoints.front(); }
    Waypoint& last() const { return *lane->waypoints.back(); }
};

Place placeOf(const Waypoint& waypoint) {
    return {waypoint.object().position(), waypoint.object().heading()};
}

Waypoints_Holder& addCarriageway(Object& ways, const Road& road, const Path& centre,
                                 float topSpeed) {
    // Takes 11 m off both ends to leave room for the junction, so a road has to be longer than 22
    // m to keep a lane.
    const Path between = stretchOf(centre, junctionRadius, lengthOf(centre) - junctionRadius);
    const float limit = road.kind == RoadKind::street ? streetSpeed : topSpeed;
    Waypoints_Holder& lane = addLane(
        ways, pointsAlong(beside(between, road.laneOffset()), {topSpeed, limit, junctionSpeed}));
    for (const Ref<Waypoint>& waypoint : lane.waypoints) {
        waypoint->object().add<Collider>({.shape = SphereShape{}, .trigger = true});
    }
    return lane;
}

// The way across a junction, without its two ends.
Path bendBetween(const Place& from, const Place& to) {
    // A cubic curve that leaves and arrives along the lanes' headings. For a right-angled turn
    // with both ends 10 m from the corner, the pull is about 8.8 m, so the curve keeps well into
    // the corner.
    const float pull = 0.62f * distance(from.position, to.position);
    const Vec3 leaving = from.ahead(pull), arriving = to.ahead(-pull);
    Path bend;
    for (const float t : {0.2f, 0.4f, 0.6f, 0.8f}) {
        const Vec3 middle = lerp(leaving, arriving, t);
        bend.push_back(lerp(lerp(lerp(from.position, leaving, t), middle, t),
                            lerp(middle, lerp(arriving, to.position, t), t), t));
    }
    return bend;
}

// Round to the left at the end of a road.
Path turnAround(const Place& from, const Place& to) {
    // The lanes end 11 m short on either side of the centre line, so this point is the junction's
    // middle. Nine points circle it at 7 m.
    const Place centre =
        Place{lerp(from.position, to.position, 0.5f), from.heading}.ahead(junctionRadius);
    Path loop;
    for (float angle = 120; angle >= -120; angle -= 30)
        loop.push_back(centre.turned(angle).ahead(turningCircle));
    return loop;
}

void join(Object& ways, const Carriageway& in, const Carriageway& out, float topSpeed) {
    const Place from = placeOf(in.last()), to = placeOf(out.first());
    in.last().isTurn = true;
    // A nearly straight way on needs no lane between, so the two waypoints are linked directly.
    if (std::abs(angleDifference(from.heading, to.heading)) < straightOn) {
        in.last().Turns.push_back(out.first());
        return;
    }
    const Path way = in.road == out.road ? turnAround(from, to) : bendBetween(from, to);
    const Waypoints_Holder& link = addLane(ways, pointsAlong(way, {topSpeed, junctionSpeed}));
    in.last().Turns.push_back(link.waypoints.front());
    link.waypoints.back()->Turns.push_back(out.first());
}

// Cars only turn back where there is no other way on.
void joinOnward(Object& ways, const Carriageway& in, std::vector<Carriageway> others,
                float topSpeed) {
    // The list is a copy, so erasing leaves the caller's intact. What remains includes the way
    // back along the same road; if that is all, this is a dead end and the car turns round.
    std::erase_if(others, [&](const Carriageway& out) { return out.from != in.to; });
    for (const Carriageway& out : others) {
        if (out.road != in.road || others.size() == 1) join(ways, in, out, topSpeed);
    }
}

}  // namespace

std::vector<LanePoint> pointsAlong(const Path& path, const Pace& pace) {
    const Path fine = resampled(path, sampleSpacing);
    const std::vector<float> speeds = speedsAlong(fine, pace);
    const float spacing = lengthOf(path) / (fine.size() - 1);
    std::vector<LanePoint> points;
    const auto addsNothing = [&points](const Place& place) {
        const Place& last = points.back().place;
        // Compares with the last point kept, not the last one sampled, so a gentle bend adds up
        // until it earns a waypoint. On a straight sampled every 4 m, those at 4 to 16 are dropped
        // and the one at 20 is kept.
        return distance(last.position, place.position) < longestGap &&
               std::abs(angleDifference(last.heading, place.heading)) < sharpestKink;
    };
    for (std::size_t i = 0; i < fine.size(); ++i) {
        const Place place{fine[i], headingOf(directionAt(fine, i))};
        // Both ends are kept whatever they add, since lanes are joined there.
        if (i > 0 && i + 1 < fine.size() && addsNothing(place)) continue;
        points.push_back({place, spacing * i, 100 * speeds[i] / pace.topSpeed});
    }
    return points;
}

Waypoints_Holder& addLane(Object& ways, const std::vector<LanePoint>& points) {
    Object& object = ways.addChild("Lane");
    object.layer = layers::waypoint;
    Waypoints_Holder& lane = object.add<Waypoints_Holder>();
    for (const LanePoint& point : points) {
        Waypoint& waypoint = object.addChild("Waypoint", point.place.pose()).add<Waypoint>();
        waypoint.percentspeed = point.percentOfTopSpeed;
        lane.waypoints.push_back(waypoint);
    }
    return lane;
}

void addRoadLanes(Object& ways, const RoadGraph& roads, float topSpeed) {
    std::vector<Carriageway> all;
    for (std::size_t index = 0; index < roads.roads().size(); ++index) {
        const Road& road = roads.roads()[index];
        if (road.kind == RoadKind::access) continue;
        all.push_back(
            {road.from, road.to, index, &addCarriageway(ways, road, road.centre, topSpeed)});
        all.push_back({road.to, road.from, index,
                       &addCarriageway(ways, road, reversed(road.centre), topSpeed)});
    }
    // Waits until all lanes exist, because a join needs the first waypoint of the lane it leads
    // to.
    for (const Carriageway& in : all) joinOnward(ways, in, all, topSpeed);
}

}  // namespace content
