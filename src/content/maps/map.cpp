/*
 * Answers for a map by calling the functions in its making. Heights need the landform alone, while
 * minimap, prepare and build go through the kept stage, so preparing early spares the others the
 * wait. Water is added after the stage is built.
 */
#include "content/maps/map.h"

#include "content/maps/stage/kept_stage.h"
#include "engine/fault.h"
#include "engine/geometry/height_field.h"

namespace content {

float Map::groundHeight(Vec2 point) const {
    return making.landform()->heightAt(point);
}

SharedTexture Map::minimap() const {
    return keptStage(making.stage)->minimap();
}

void Map::prepare() const {
    keptStage(making.stage);
}

void Map::build() const {
    keptStage(making.stage)->build();
    making.addWater();
}

Place Map::padOf(int mission) const {
    const auto site = std::ranges::find(pads, mission, &PadSite::mission);
    if (site == pads.end())
        throw Fault("The map has no pad for mission " + std::to_string(mission));
    return site->place;
}

}  // namespace content
