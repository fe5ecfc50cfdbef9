#include "content/models/desert/sandstone.h"

#include "content/models/buildings/facades.h"

namespace content {
namespace {

using Ring = std::vector<Vec3>;

Vec2 inStrata(Vec3 point) {
    constexpr float repeatHeight = 84, waveLength = 21;
    const float across = std::sin(point.x / waveLength) + std::sin(point.z / waveLength);
    return pointIn(Facade::strata, 0.5f + 0.2f * across, point.y / repeatHeight);
}

// A wide facet stretches the pattern, which does not repeat sideways.
void paintLevel(Shape& facet) {
    constexpr Vec2 patternSize{84, 42};
    const Bounds bounds = facet.bounds();
    const float width = std::max(patternSize.x, bounds.size().x * 1.3f);
    for (Vertex& vertex : facet.vertices) {
        vertex.color = slickrock.shaded(1.1f);
        vertex.uv = pointIn(Facade::caprock, 0.5f + (vertex.position.x - bounds.centre().x) / width,
                            vertex.position.z / patternSize.y);
    }
}

void paintSteep(Shape& facet) {
    constexpr Color palest = Color::hex(0xf5cb9c);
    for (Vertex& vertex : facet.vertices) {
        vertex.color = palest;
        vertex.uv = inStrata(vertex.position);
    }
}

// A wall's outline seen from above, as shares of its radius: a few bays, and a flute at each facet.
std::vector<float> erodedOutline(int corners, Random& random) {
    const float first = random.around(pi), second = random.around(pi);
    const float flute = std::min(0.11f, 2.0f / corners);
    std::vector<float> shares;
    for (int corner = 0; corner < corners; ++corner) {
        const float angle = 2 * pi * corner / corners;
        shares.push_back(1 + 0.09f * std::sin(3 * angle + first) +
                         0.07f * std::sin(5 * angle + second) +
                         flute * (corner % 2 ? 1 : -1) * random.fraction());
    }
    return shares;
}

// Closes a skin of level rings at the top.
Shape capped(std::vector<Ring> rings) {
    Vec3 middle(0);
    for (const Vec3 corner : rings.back())
        middle += corner / static_cast<float>(rings.back().size());
    rings.emplace_back(rings.back().size(), middle);
    return skinned(rings);
}

}  // namespace

Prop stratified(const Mesh& rock) {
    constexpr float levelEnough = 0.9f;
    Prop prop;
    for (auto index = rock.indices.begin(); index != rock.indices.end(); index += 3) {
        const Vec3 a = rock.vertices[index[0]].position, b = rock.vertices[index[1]].position,
                   c = rock.vertices[index[2]].position;
        if (b == c || a == b || a == c) continue;
        Shape facet = face({a, b, c});
        facet.vertices[0].normal.y > levelEnough ? paintLevel(facet) : paintSteep(facet);
        prop.walls += facet;
    }
    return prop;
}

Shape mesa(Vec2 radii, float height, float facetWidth, Random& random) {
    // How far each ring stands out, as a share of the girth, and how high it is.
    constexpr Vec2 profile[] = {
        {0.72f, 0}, {0.1f, 0.4f}, {0.02f, 0.8f}, {-0.1f, 0.85f}, {-0.13f, 1}};
    const float girth = std::min({radii.x, radii.y, height * 0.7f});
    const int corners = 2 * std::max(5, roundToInt(pi * (radii.x + radii.y) / 2 / facetWidth));
    const std::vector<float> outline = erodedOutline(corners, random);
    std::vector<Ring> rings;
    for (const Vec2 step : profile) {
        Ring& ring = rings.emplace_back();
        for (int corner = 0; corner < corners; ++corner) {
            const Vec2 outward = onMap(directionOfHeading(360.0f * corner / corners));
            const float up = step.y < 1 ? step.y + random.around(0.025f) : 1;
            ring.push_back(atHeight(
                outward * (radii * outline[corner] + girth * (step.x + random.around(0.035f))),
                height * up));
        }
    }
    return capped(rings);
}

Shape stoneArch(float width, float height, float thickness, Random& random) {
    constexpr int joints = 14, sides = 6;
    constexpr float underground = 0.12f;  // radians beyond either foot
    std::vector<Ring> rings;
    for (int joint = 0; joint <= joints; ++joint) {
        const float angle = lerp(-underground, pi + underground, 1.0f * joint / joints);
        const Vec3 outward(std::cos(angle), std::sin(angle), 0);
        const float radius = thickness / 2 * (1 + 1.1f * square(outward.x * outward.x)) *
                             random.between(0.9f, 1.12f);
        const Vec3 middle = outward * (Vec3(width / 2, height, 0) + radius);
        Ring& ring = rings.emplace_back();
        for (int side = 0; side < sides; ++side) {
            const Vec3 round = directionOfHeading(30 + 360.0f * side / sides);
            ring.push_back(middle + (outward * round.x + worldForward * round.z * 1.2f) * radius *
                                        random.between(0.88f, 1.12f));
        }
    }
    return skinned(rings);
}

Shape hoodoo(float height, Random& random) {
    const float waist = random.between(0.07f, 0.1f), belly = random.between(0.4f, 0.6f);
    const Vec2 lean = random.inUnitCircle() * 0.08f;
    return lathed({{0.3f, -0.1f},
                   {0.13f, 0.25f},
                   {0.15f, belly},
                   {waist, 0.8f},
                   {0.17f, 0.86f},
                   {0.12f, 0.97f},
                   {0, 1}},
                  5)
        .warped([=](Vec3 point) { return (point + atHeight(lean, 0) * point.y) * height; });
}

}  // namespace content
