#include "content/models/kit/hull.h"

#include "content/models/kit/solids.h"
#include "engine/math/curve.h"

namespace content {
namespace {

using Ring = std::vector<Vec3>;

Curve curveOf(const std::vector<HullSection>& sections, float HullSection::*measure) {
    std::vector<Vec2> points;
    for (const HullSection& section : sections)
        points.emplace_back(points.size(), section.*measure);
    return Curve(std::move(points));
}

std::vector<HullSection> subdivided(const std::vector<HullSection>& sections, int steps) {
    std::vector<HullSection> result((sections.size() - 1) * steps + 1);
    for (const auto measure : {&HullSection::z, &HullSection::bottom, &HullSection::top,
                               &HullSection::halfWidth, &HullSection::boxiness}) {
        const Curve curve = curveOf(sections, measure);
        for (std::size_t ring = 0; ring < result.size(); ++ring) {
            result[ring].*measure = curve(1.0f * ring / steps);
        }
    }
    return result;
}

Ring ringOf(const HullSection& section, const HullFinish& finish) {
    const auto squaredOff = [&](float value) {
        return sign(value) * std::pow(std::abs(value), 2 / section.boxiness);
    };
    Ring ring;
    for (int side = 0; side < finish.sides; ++side) {
        const float angle = 2 * pi * side / finish.sides;
        const float x = squaredOff(std::sin(angle)), y = squaredOff(std::cos(angle));
        ring.emplace_back(x * section.halfWidth * (1 - finish.taper * std::max(y, 0.0f)),
                          lerp(section.bottom, section.top, (y + 1) / 2), section.z);
    }
    return ring;
}

bool isTip(const Ring& ring) {
    return distance(ring[0], ring[ring.size() / 2]) < 0.001f;
}

// Each ring runs clockwise, seen from beyond the last one.
Shape closed(const std::vector<Ring>& rings) {
    Shape shape = skinned(rings);
    if (!isTip(rings.front())) shape += face(rings.front()).insideOut();
    if (!isTip(rings.back())) shape += face(rings.back());
    return shape;
}

Ring ringOf(const WingSection& section, Vec3 across) {
    // Shares of the chord and of the thickness. The trailing edge is doubled to stay sharp.
    static const Vec2 profile[] = {{0, 0},      {0.08f, 0.35f}, {0.35f, 0.5f},  {1, 0.06f},
                                   {1, -0.06f}, {0.35f, -0.5f}, {0.08f, -0.35f}};
    Ring ring;
    for (const Vec2 point : profile) {
        ring.push_back(section.leadingEdge - worldForward * point.x * section.chord +
                       across * point.y * section.thickness);
    }
    return ring;
}

}  // namespace

Shape hull(const std::vector<HullSection>& sections, HullFinish finish) {
    std::vector<Ring> rings;
    for (const HullSection& section : subdivided(sections, finish.steps)) {
        rings.push_back(ringOf(section, finish));
    }
    Shape shape = closed(rings);
    // The points of a tip lie on each other, and must be lit as one.
    for (int side = 0; side < finish.sides && isTip(rings.front()); ++side) {
        shape.vertices[side].normal = worldForward;
    }
    return shape;
}

Shape wing(const std::vector<WingSection>& sections) {
    const Vec3 span = sections.back().leadingEdge - sections.front().leadingEdge;
    std::vector<Ring> rings;
    for (const WingSection& section : sections) {
        rings.push_back(ringOf(section, unit(cross(span, worldForward))));
    }
    return closed(rings);
}

}  // namespace content
