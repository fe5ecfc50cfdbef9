/*
 * Samples a chain of control positions into buffers that the object owns. The constructor or
 * updatePointsByGameobjects fills cp, from which each Get method rebuilds its buffer and returns a
 * reference to it, so a result holds only until that buffer is next rebuilt. The blended way
 * rebuilds all three buffers.
 */
#include "game/world/river/cubic_spline.h"

namespace game {

void CubicSpline::updatePointsByGameobjects(std::vector<Ref<Object>>& points) {
    std::erase_if(points, [](const Ref<Object>& point) { return !point; });
    cp.clear();
    for (const Ref<Object>& point : points)
        cp.push_back(isLocal ? point->localPosition() : point->position());
}

const CubicSpline::Samples& CubicSpline::GetLinearPoints() {
    lp.clear();
    // With 4 control points and segment 5, lastSample() is 15, and sample 7 lies 2/5 along span 1.
    for (int sample = 0; sample < lastSample(); ++sample) {
        const int span = sample / segment;
        lp.push_back(lerp(cp[span], cp[span + 1], static_cast<float>(sample % segment) / segment));
    }
    if (!cp.empty()) lp.push_back(cp.back());
    return lp;
}

const CubicSpline::Samples& CubicSpline::GetCubicPoints() {
    constexpr int mostSamplesPerSpan = 100;
    segment = std::clamp(segment, 1, mostSamplesPerSpan);
    np.clear();
    for (int sample = 0; sample < lastSample(); ++sample)
        np.push_back(curveAt(static_cast<float>(sample) / lastSample()));
    if (!cp.empty()) np.push_back(cp.back());
    return np;
}

const CubicSpline::Samples& CubicSpline::GetBazierPoints(float blend) {
    // Comes first because it clamps segment; lp then has as many samples as np.
    bp = GetCubicPoints();
    GetLinearPoints();
    for (std::size_t i = 0; i < bp.size(); ++i)
        bp[i] = lerp(np[i], lp[i], smoothStep(0, 1, 1 - blend));
    return bp;
}

std::int64_t CubicSpline::BinomCoefficient(std::int64_t n, std::int64_t k) {
    if (k > n) return 0;
    // Unsigned, so that a river of too many points wraps round rather than overflows.
    std::uint64_t result = 1;
    // Multiplying first keeps each division exact: for 5 over 2, 1 * 5 / 1 = 5, then 5 * 4 / 2 =
    // 10.
    for (std::int64_t i = 1; i <= std::min(k, n - k); ++i) result = result * (n + 1 - i) / i;
    return static_cast<std::int64_t>(result);
}

Vec3 CubicSpline::curveAt(float t) const {
    const int degree = static_cast<int>(cp.size()) - 1;
    Vec3 sum(0);
    for (int i = 0; i <= degree; ++i) {
        // pow(0, 0) is 1, so t = 0 gives cp[0].
        const float powers =
            std::pow(1 - t, static_cast<float>(degree - i)) * std::pow(t, static_cast<float>(i));
        sum += static_cast<float>(BinomCoefficient(degree, i)) * powers * cp[i];
    }
    return sum;
}

}  // namespace game
