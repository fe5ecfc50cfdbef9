// What a flight scene needs to know of a map. Places are on the surface: whoever puts a helicopter
// there adds its rest height.
#pragma once

#include "content/maps/roads/road_graph.h"
#include "engine/render/texture.h"

namespace engine {
class HeightField;
}

namespace content {

class Stage;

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

// How a map is made, apart from where its places are.
struct MapMaking {
    const std::shared_ptr<const engine::HeightField>& (*landform)();

    // All that is slow to make. It is made for any thread, and kept.
    Stage (*stage)();

    // Whatever the stage leaves out, once it is built: the sea, lakes and rivers.
    void (*addWater)();
};

struct Map {
    int number;
    Place start;
    Place hangarSpot;  // in front of the hangar, facing its door
    std::vector<PadSite> pads;
    std::vector<BonusStarSite> bonusStars;
    const RoadGraph& roads;

    MapMaking making;

    // Of the terrain alone, also under water and under bridges.
    float groundHeight(Vec2 point) const;

    // From above with north up, the whole map.
    SharedTexture minimap() const;

    // The slow part of loading, for any thread. What it has not made is made when first needed.
    void prepare() const;

    // Makes the land, water, sky, weather, edges and scenery. "Main Camera" must exist.
    void build() const;

    // A mission that has no pad here is a Fault.
    Place padOf(int mission) const;

    Place onGround(Vec2 point, float heading = 0) const {
        return {atHeight(point, groundHeight(point)), heading};
    }
};

}  // namespace content
