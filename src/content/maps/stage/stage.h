// A map made ready to be shown: all that is slow to make, as plain data. It is made once, on the
// loading thread, and then turned into objects for each flight.
#pragma once

#include "content/maps/land/ground_colors.h"
#include "content/maps/scenery/districts.h"
#include "content/maps/stage/solid_trees.h"
#include "content/maps/stage/weather.h"

namespace engine {
class Landscape;
struct LandscapeDefinition;
}  // namespace engine

namespace content {

// How a map looks where nothing is built.
struct Nature {
    Weather weather;
    NaturalColor groundColor;
    NaturalColor distantColor;  // beyond the edge, where woods are only paint
    float (*distantHeight)(Vec2 point);
};

class Stage {
public:
    Stage(Scenery scenery, const Nature& nature);

    const SharedTexture& minimap() const { return minimap_; }

    // Everything but the water. "Main Camera" must exist.
    void build() const;

private:
    // All of the ground's colours but the light on its slopes, and what else needs the props.
    void paintLand(LandscapeDefinition& land, const Scenery& scenery, const Nature& nature);
    void addLand() const;
    void addScenery() const;

    int mapNumber_;
    Weather weather_;
    std::shared_ptr<const HeightField> ground_;
    std::shared_ptr<const Landscape> landscape_;
    SharedTexture minimap_;
    std::vector<SharedMesh> backdrop_;
    SharedMesh roads_;
    Districts districts_;
    std::vector<Mover> movers_;
    std::shared_ptr<const Woodland> woodland_;
};

}  // namespace content
