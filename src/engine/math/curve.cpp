/*
 * Evaluates a cubic between the two points around x, with slopes taken from the neighbouring
 * chords. Points must rise strictly in x, since each chord divides by its width.
 */
#include "engine/math/curve.h"

#include "engine/fault.h"

namespace engine {

Curve::Curve(std::vector<Vec2> points) : points_(std::move(points)) {
    require(!points_.empty(), "a curve needs a point");
}

float Curve::operator()(float x) const {
    // Written as a negation so that NaN also ends here.
    if (!(x > points_.front().x)) return points_.front().y;
    if (x >= points_.back().x) return points_.back().y;
    // The checks above guarantee a later point beyond x, so the search ends.
    std::size_t next = 1;
    while (points_[next].x <= x) ++next;

    const Vec2 from = points_[next - 1], span = points_[next] - from;
    const float t = (x - from.x) / span.x;
    // smoothStep is level at both ends, so this term alone sets the slopes there.
    const float bend = (1 - t) * slopeAt(next - 1) - t * slopeAt(next);
    return from.y + span.y * smoothStep(0, 1, t) + span.x * t * (1 - t) * bend;
}

float Curve::chordSlope(std::size_t first) const {
    const Vec2 chord = points_[first + 1] - points_[first];
    return chord.y / chord.x;
}

// The harmonic mean of the neighbouring chords is what keeps the curve from overshooting.
float Curve::slopeAt(std::size_t index) const {
    if (index == 0) return chordSlope(0);
    if (index + 1 == points_.size()) return chordSlope(index - 1);
    const float before = chordSlope(index - 1), after = chordSlope(index);
    // Slopes 1 and 3 give 1.5; at a peak, a dip or a flat chord the slope is 0.
    return before * after <= 0 ? 0 : 2 * before * after / (before + after);
}

}  // namespace engine
