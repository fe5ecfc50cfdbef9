/*
 * Splits the keys of a track into three curves of value against time, one for each axis, so that
 * each axis is interpolated by itself.
 */
#include "engine/render/animation/clip.h"

namespace engine {

Track::Track(std::string part, Channel channel, const std::vector<Keyframe>& keys)
    : part_(std::move(part)), channel_(channel) {
    for (int axis = 0; axis < 3; ++axis) {
        std::vector<Vec2> points;
        for (const Keyframe& key : keys) points.emplace_back(key.time, key.value[axis]);
        curves_[axis] = Curve(std::move(points));
    }
}

}  // namespace engine
