// What a flight scene needs to know of a map. Places are on the surface: whoever puts a helicopter
// there adds its rest height.
#pragma once

#include "content/maps/roads/road_graph.h"
#include "engine/render/texture.h"

namespace content {

// Every map is a square of this side, centred on the origin.
inline constexpr float mapSide = 3000;

// Level ground, with nothing on it for `clearRadius` all round. It faces its mission.
struct PadSite {
    static constexpr float clearRadius = 40;

    int mission;
    Place place;
};

struct BonusStarSite {
    int id;
    Vec3 position;
};

struct Map {
    int number;
    Place start;
    Place hangarSpot;  // in front of the hangar, facing its door
    std::vector<PadSite> pads;
    std::vector<BonusStarSite> bonusStars;
    const RoadGraph& roads;

    // Of the terrain alone, also under water and under bridges.
    float (*groundHeight)(Vec2 point);

    // From above with north up, the whole map.
    SharedTexture (*minimap)();

    // The slow part of loading, for any thread. What it has not made is made when first needed.
    void (*prepare)();

    // Makes the land, water, sky, weather, edges and scenery. "Main Camera" must exist.
    void (*build)();

    // A mission that has no pad here is a Fault.
    Place padOf(int mission) const;

    Place onGround(Vec2 point, float heading = 0) const {
        return {atHeight(point, groundHeight(point)), heading};
    }
};

}  // namespace content
