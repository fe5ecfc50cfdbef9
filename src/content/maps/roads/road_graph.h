// A map's roads: the one source for their meshes, the ground beneath them, the minimap, the
// traffic's lanes and the routes of missions. A junction is a named place at which roads end.
// Heights are those of the surface that wheels roll on. Every road is two-way, and traffic keeps
// right.
#pragma once

#include "content/maps/path.h"

namespace content {

enum class RoadKind {
    street,
    country,
    access,  // unmarked, perhaps a dead end, and not for traffic
};

struct RoadDefinition {
    Vec3 from;
    Vec3 to;
    RoadKind kind = RoadKind::country;
    Path through;  // the points it curves through on the way
};

struct Road {
    static constexpr float pointSpacing = 5;

    std::size_t from, to;  // among the graph's junctions
    RoadKind kind;
    Path centre;  // from junction to junction

    float width() const { return kind == RoadKind::street ? 14 : 12; }

    // From the centre line to the middle of a lane.
    float laneOffset() const { return width() / 4; }
};

// Where a road leaves the ground: the two ends of the deck, on its centre line.
struct Bridge {
    Vec3 from;
    Vec3 to;

    Place middle() const { return Place{(from + to) / 2.0f}.toward(to); }
    float length() const { return distance(from, to); }
    bool carries(Vec3 roadPoint) const {
        return distance(roadPoint, middle().position) < length() / 2;
    }
};

RoadDefinition countryRoad(Vec3 from, Path through, Vec3 to);

// A road runs straight and level over a bridge, and for a little way at either end.
Path over(const Bridge& bridge, Path before, const Path& after);

class RoadGraph {
public:
    RoadGraph(const std::vector<RoadDefinition>& roads, std::vector<Bridge> bridges);

    const std::vector<Vec3>& junctions() const { return junctions_; }
    const std::vector<Road>& roads() const { return roads_; }
    const std::vector<Bridge>& bridges() const { return bridges_; }

    // The roads that end at a junction, each turned so that it leads away from there.
    std::vector<Road> roadsFrom(std::size_t junction) const;

    // The shortest way from each junction to the next, with its corners rounded, that far to the
    // right of the centre line. A stop that is no junction is a Fault.
    Path route(const std::vector<Vec3>& stops, float toTheRight = 0) const;

    // The nearest point of any centre line, facing along its road.
    Place nearest(Vec2 point) const;

    bool isOnBridge(Vec3 roadPoint) const;

private:
    std::size_t addJunction(Vec3 position);
    std::size_t junctionAt(Vec3 position) const;
    Path shortestWay(std::size_t from, std::size_t to) const;

    std::vector<Vec3> junctions_;
    std::vector<Road> roads_;
    std::vector<Bridge> bridges_;
};

}  // namespace content
