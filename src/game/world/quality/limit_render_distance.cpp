/*
 * Gives the camera the cull distances of the current quality level, for the layers named in
 * RenderLimitData.
 */
#include "game/world/quality/limit_render_distance.h"

#include "engine/log.h"
#include "game/core/state/config.h"
#include "game/core/state/layers.h"

namespace game {
namespace {

int layerNamed(std::string_view name) {
    if (name == "SmallProps") return layers::smallProps;
    require(name == "LargeProps", "no layer has that name", name);
    return layers::largeProps;
}

}  // namespace

void LimitRenderDistance::ChangeValue() {
    // Any level but these three leaves renderDist as it was.
    if (Config::Quality == -1) renderDist = lowDist;
    if (Config::Quality == 0) renderDist = normDist;
    if (Config::Quality == 1) renderDist = highDist;
    if (!SelfCamera) {
        logError("LimitRenderDistance was not attached to a camera! ({})", object().name());
        return;
    }
    // Cleared first, so that a layer no longer named does not keep an earlier distance.
    SelfCamera->cullDistances = {};
    for (std::size_t entry = 0; entry < renderDist.size(); ++entry) {
        // Entries pair up by position: distances of 50 and 150 with SmallProps named first give
        // small props 50.
        SelfCamera->cullDistances[layerNamed(RenderLimitData[entry].LayerName)] = renderDist[entry];
    }
}

}  // namespace game
