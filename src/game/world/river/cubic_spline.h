// Samples a line along control objects: straight from one to the next, as one Bézier curve over
// them all, or as a blend. Each way gives `segment` samples a span, and one more for the end.
#pragma once

#include "engine/scene/object.h"
#include "game/prelude.h"

namespace game {

class CubicSpline {
public:
    using Samples = std::vector<Vec3>;

    CubicSpline(std::vector<Ref<Object>>& points, int samplesPerSpan, float blend, bool local)
        : segment(samplesPerSpan), smoothness(blend), isLocal(local) {
        updatePointsByGameobjects(points);
    }

    int segment;
    float smoothness;
    bool isLocal;  // reads the objects' local positions

    void updateSmoothness(float value) { smoothness = value; }
    void updateSegment(int value) { segment = value; }

    // Takes the empty entries out of the list.
    void updatePointsByGameobjects(std::vector<Ref<Object>>& points);

    const Samples& GetLinearPoints();
    const Samples& GetCubicPoints();
    // From straight at 0 to the curve at 1.
    const Samples& GetBazierPoints(float blend);

    static std::int64_t BinomCoefficient(std::int64_t n, std::int64_t k);

private:
    int lastSample() const { return segment * (static_cast<int>(cp.size()) - 1); }
    Vec3 curveAt(float t) const;

    Samples cp;          // the control positions
    Samples lp, np, bp;  // straight, curved and blended
};

}  // namespace game
