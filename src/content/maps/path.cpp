/*
 * Measures, cuts and reshapes lines given as lists of points. placeAlong turns a distance along a
 * line into a place, and distanceAlong finds the distance for a point on the map; cutting and
 * resampling rest on placeAlong, and curveThrough on resampling. Lengths are measured in space,
 * but closeness is judged from above. Looking up a place takes a path of at least two points.
 */
#include "content/maps/path.h"

namespace content {
namespace {

// Between `from` and `to`, leaving each in the direction of its neighbours' chord.
Vec3 splinePoint(Vec3 before, Vec3 from, Vec3 to, Vec3 after, float t) {
    const float span = distance(from, to);
    const Vec3 leaving = unit(unit(from - before) + unit(to - from)) * span;
    const Vec3 arriving = unit(unit(to - from) + unit(after - to)) * span;
    // The second term is 0 at both ends, so the curve passes through the points themselves. The
    // eased step is flat there, which leaves the direction to `leaving` at 0 and to `arriving` at
    // 1.
    return lerp(from, to, smoothStep(0, 1, t)) + t * (1 - t) * ((1 - t) * leaving - t * arriving);
}

}  // namespace

float lengthOf(const Path& path) {
    float total = 0;
    for (std::size_t i = 1; i < path.size(); ++i) total += distance(path[i - 1], path[i]);
    return total;
}

Place placeAlong(const Path& path, float along) {
    std::size_t next = 1;
    // Stops at the last segment even if distance is left over. On segments of 10 and 20, a
    // distance of 15 steps once and leaves 5, a quarter of the second.
    for (; next + 1 < path.size() && along > distance(path[next - 1], path[next]); ++next) {
        along -= distance(path[next - 1], path[next]);
    }
    const Vec3 from = path[next - 1], to = path[next];
    return {lerp(from, to, fractionBetween(0, distance(from, to), along)), headingOf(to - from)};
}

float distanceAlong(const Path& path, Vec2 point) {
    float nearest = INFINITY, found = 0, travelled = 0;
    for (std::size_t i = 1; i < path.size(); ++i) {
        const Vec2 from = onMap(path[i - 1]), step = onMap(path[i]) - from;
        const float fraction = fractionBetween(0, dot(step, step), dot(point - from, step));
        const float gap = distance(point, from + step * fraction);
        const float span = distance(path[i - 1], path[i]);
        if (gap < nearest) {
            nearest = gap;
            // The fraction is found from above but applied to the length in space, so the result
            // fits placeAlong.
            found = travelled + span * fraction;
        }
        travelled += span;
    }
    return found;
}

Vec3 directionAt(const Path& path, std::size_t index) {
    // Taken from neighbour to neighbour, so a corner gets a direction between those of its two
    // segments. At an end the point itself replaces the neighbour it lacks.
    return unit(flat(path[std::min(index + 1, path.size() - 1)] - path[index ? index - 1 : 0]));
}

Path stretchOf(const Path& path, float from, float to) {
    constexpr float leastGap = 0.5f;
    Path stretch{placeAlong(path, from)};
    float travelled = 0;
    for (std::size_t i = 1; i + 1 < path.size(); ++i) {
        travelled += distance(path[i - 1], path[i]);
        // Points almost at a cut are dropped, as they would make a tiny segment with the new end.
        if (travelled > from + leastGap && travelled < to - leastGap) stretch.push_back(path[i]);
    }
    stretch.push_back(placeAlong(path, to));
    return stretch;
}

Path reversed(Path path) {
    std::ranges::reverse(path);
    return path;
}

Path resampled(const Path& path, float spacing) {
    const float total = lengthOf(path);
    // The count is rounded and the spacing gives way: 96 metres at 10 become 10 steps of 9.6. At
    // least one step keeps both ends of a short path.
    const int steps = std::max(1, roundToInt(total / spacing));
    Path even;
    for (int step = 0; step <= steps; ++step)
        even.push_back(placeAlong(path, total * step / steps));
    return even;
}

Path beside(const Path& path, float gap) {
    Path moved;
    for (std::size_t i = 0; i < path.size(); ++i) {
        // Up crossed with north (0, 0, 1) is east (1, 0, 0), hence a positive gap goes right.
        moved.push_back(path[i] + cross(worldUp, directionAt(path, i)) * gap);
    }
    return moved;
}

Path smoothed(Path path, int passes) {
    for (int pass = 0; pass < passes; ++pass) {
        // Read from a copy, or a point would blend in a neighbour already eased in this pass.
        // Heights of 0, 0, 4, 0, 0 become 0, 1, 2, 1, 0.
        const Path rough = path;
        for (std::size_t i = 1; i + 1 < path.size(); ++i) {
            path[i] = (rough[i - 1] + 2.0f * rough[i] + rough[i + 1]) / 4.0f;
        }
    }
    return path;
}

Path curveThrough(const Path& points, float spacing) {
    constexpr int stepsPerSpan = 16;
    Path curve;
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        const Vec3 before = points[i ? i - 1 : 0],
                   after = points[std::min(i + 2, points.size() - 1)];
        // Leaves out the span's end, which is the next span's start; the very last point is added
        // after the loop.
        for (float step = 0; step < stepsPerSpan; ++step) {
            curve.push_back(
                splinePoint(before, points[i], points[i + 1], after, step / stepsPerSpan));
        }
    }
    curve.push_back(points.back());
    return resampled(curve, spacing);
}

Curve heightByNorthing(const Path& southward) {
    std::vector<Vec2> heights;
    // z falls along a southward path, so reversing it puts the heights in order of rising
    // northing.
    for (const Vec3 point : reversed(resampled(southward, 100)))
        heights.push_back({point.z, point.y});
    return Curve(heights);
}

}  // namespace content
