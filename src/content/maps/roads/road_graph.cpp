/*
 * Turns road definitions into a graph and finds ways through it. The constructor numbers the
 * roads' end points as junctions and draws each centre line; junctions are matched by exact
 * position, so roads join only where their ends are equal. route chains the shortest ways between
 * successive stops, and these are built from roadsFrom, which hands out copies of the roads turned
 * to lead away from a junction.
 */
#include "content/maps/roads/road_graph.h"

#include "engine/fault.h"

namespace content {
namespace {

// Roads that meet are level with one another for some way, so that their junction is flat.
void levelEnds(Path& centre) {
    constexpr std::size_t levelPoints = 3, easedPoints = 16;
    for (int end = 0; end < 2; ++end) {
        // Stops at half the points, so the two ends do not work on the same ones.
        for (std::size_t i = 0; i < std::min(easedPoints, centre.size() / 2); ++i) {
            const float freedom = fractionBetween(levelPoints, easedPoints, static_cast<float>(i));
            // Points 0 to 3 take the end's height. After that the road's own height soon takes
            // over: at point 15 freedom is 12/13, and the point keeps over 99 percent of it.
            centre[i].y = lerp(centre[0].y, centre[i].y, 1 - square(1 - freedom));
        }
        // The first reversal brings the other end to the front, and the second restores the order.
        std::ranges::reverse(centre);
    }
}

Path centreLineOf(const RoadDefinition& road) {
    Path points{road.from};
    points.insert(points.end(), road.through.begin(), road.through.end());
    points.push_back(road.to);
    Path centre = curveThrough(points, Road::pointSpacing);
    levelEnds(centre);
    return centre;
}

}  // namespace

RoadDefinition countryRoad(Vec3 from, Path through, Vec3 to) {
    return {from, to, RoadKind::country, std::move(through)};
}

Path over(const Bridge& bridge, Path before, const Path& after) {
    // The extra points lie in line with the bridge, so the curve enters and leaves it in its own
    // direction and the span comes out straight.
    const Vec3 runUp = unit(bridge.to - bridge.from) * 20.0f;
    before.insert(before.end(), {bridge.from - runUp, bridge.from, bridge.to, bridge.to + runUp});
    before.insert(before.end(), after.begin(), after.end());
    return before;
}

RoadGraph::RoadGraph(const std::vector<RoadDefinition>& roads, std::vector<Bridge> bridges)
    : bridges_(std::move(bridges)) {
    for (const RoadDefinition& road : roads) {
        roads_.push_back(
            {addJunction(road.from), addJunction(road.to), road.kind, centreLineOf(road)});
    }
}

std::vector<Road> RoadGraph::roadsFrom(std::size_t junction) const {
    std::vector<Road> leaving;
    for (const Road& road : roads_) {
        // Two separate tests, so a road that returns to its own junction is listed once for each
        // direction.
        if (road.from == junction) leaving.push_back(road);
        if (road.to == junction)
            leaving.push_back({road.to, road.from, road.kind, reversed(road.centre)});
    }
    return leaving;
}

Path RoadGraph::route(const std::vector<Vec3>& stops, float toTheRight) const {
    constexpr int cornerPasses = 3;
    Path whole{stops.front()};
    for (std::size_t stop = 1; stop < stops.size(); ++stop) {
        const Path leg = shortestWay(junctionAt(stops[stop - 1]), junctionAt(stops[stop]));
        // A leg starts where the last one ended, so its first point is skipped. A stop repeated in
        // a row gives a leg of one point and adds nothing.
        whole.insert(whole.end(), leg.begin() + 1, leg.end());
    }
    // Smoothed before it is moved aside, so the shift follows the eased corners and not the sharp
    // turn at a junction.
    return beside(smoothed(whole, cornerPasses), toTheRight);
}

Place RoadGraph::nearest(Vec2 point) const {
    // Infinitely far off, so the first road replaces it. Without roads it is what the caller gets.
    Place best{Vec3(INFINITY)};
    for (const Road& road : roads_) {
        const Place place = placeAlong(road.centre, distanceAlong(road.centre, point));
        if (distance(place.spot(), point) < distance(best.spot(), point)) best = place;
    }
    return best;
}

bool RoadGraph::isOnBridge(Vec3 roadPoint) const {
    return std::ranges::any_of(bridges_,
                               [&](const Bridge& bridge) { return bridge.carries(roadPoint); });
}

std::size_t RoadGraph::addJunction(Vec3 position) {
    if (std::ranges::count(junctions_, position) == 0) junctions_.push_back(position);
    return junctionAt(position);
}

std::size_t RoadGraph::junctionAt(Vec3 position) const {
    const auto found = std::ranges::find(junctions_, position);
    if (found == junctions_.end()) throw Fault("A route's stop is not a junction");
    return static_cast<std::size_t>(found - junctions_.begin());
}

// Points are evenly spaced, so the way with the fewest is the shortest.
Path RoadGraph::shortestWay(std::size_t from, std::size_t to) const {
    std::vector<Path> ways(junctions_.size());
    ways[from] = {junctions_[from]};
    std::vector<std::size_t> open{from};
    // Junctions are not taken in order of length, so one is queued again when a shorter way to it
    // turns up. If B is 50 points away directly but 30 by way of C, it is first entered with 50,
    // then replaced and queued again, which also corrects the ways that led on from it. Ways that
    // are no shorter are skipped, and so the search ends.
    for (std::size_t next = 0; next < open.size(); ++next) {
        for (const Road& road : roadsFrom(open[next])) {
            Path way = ways[road.from];
            way.insert(way.end(), road.centre.begin() + 1, road.centre.end());
            if (!ways[road.to].empty() && ways[road.to].size() <= way.size()) continue;
            ways[road.to] = std::move(way);
            open.push_back(road.to);
        }
    }
    if (ways[to].empty()) throw Fault("No road joins a route's stops");
    return ways[to];
}

}  // namespace content
