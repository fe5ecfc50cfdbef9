// A function given by a few points. It passes through them smoothly, never overshoots between two
// of them, and keeps its end values beyond them.
#pragma once

#include <vector>

#include "engine/math/vector.h"

namespace engine {

class Curve {
public:
    // The identity on [0, 1].
    Curve() : Curve({{0, 0}, {1, 1}}) {}

    // At least one point, in order of rising x.
    Curve(std::initializer_list<Vec2> points) : Curve(std::vector<Vec2>(points)) {}
    explicit Curve(std::vector<Vec2> points);

    float operator()(float x) const;

private:
    float chordSlope(std::size_t first) const;
    float slopeAt(std::size_t index) const;

    std::vector<Vec2> points_;
};

}  // namespace engine
