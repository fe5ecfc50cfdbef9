// Lanes made from paths and from a map's roads. Waypoints are far apart on the straight and close
// in bends, and their speed limits bring a car down in time for each.
#pragma once

#include "content/maps/roads/road_graph.h"
#include "game/ai/lanes/waypoints_holder.h"

namespace content {

struct Pace {
    float topSpeed;          // what the waypoints' percentages are of
    float limit = topSpeed;  // on this lane
    float endSpeed = limit;  // at its last waypoint
    float cornering = 5;     // the sideways acceleration that a driver puts up with
};

struct LanePoint {
    Place place;
    float distance;  // along the path
    float percentOfTopSpeed;
};

std::vector<LanePoint> pointsAlong(const Path& path, const Pace& pace);

// A new child of `ways`, which is not yet numbered.
Waypoints_Holder& addLane(Object& ways, const std::vector<LanePoint>& points);

// A lane each way on every road that is open to traffic, and short ones that join them across the
// junctions. Only the roads' own waypoints can be found by spawn boxes.
void addRoadLanes(Object& ways, const RoadGraph& roads, float topSpeed);

}  // namespace content
