/*
 * Builds solids in three ways. Round ones turn a profile about the y axis in `spun`, with normals
 * either worked out by `withNormals` or taken straight from `arc`. Flat-sided ones are sums of
 * `face`, whose corner order decides which way it looks, so the callers put corners in order
 * first. Tubes lay rings of points along a path and join them in `skinned`.
 */
#include "content/models/kit/solids.h"

#include <numeric>

namespace content {
namespace {

using Index = std::uint32_t;

// Between the normals of two stretches of a profile, beyond which they are lit apart.
constexpr float creaseAngle = 50;

// Leaves out the triangles that have no area, as at the pole of a ball.
void addCell(Mesh& mesh, Index a, Index b, Index c, Index d) {
    // The test counts on `unit` giving zero for a vector without length. Where two corners of a
    // cell coincide, one of its triangles is dropped and the other stays.
    const auto addUnlessFlat = [&mesh](Index first, Index second, Index third) {
        const Vec3 origin = mesh.vertices[first].position;
        const Vec3 area =
            cross(mesh.vertices[second].position - origin, mesh.vertices[third].position - origin);
        if (unit(area) != Vec3(0)) mesh.addTriangle(first, second, third);
    };
    addUnlessFlat(a, b, c);
    addUnlessFlat(a, c, d);
}

// Twice the signed area of the triangle, positive when it runs anticlockwise: (0, 0), (1, 0), (0,
// 1) gives 1.
float turnOf(Vec2 a, Vec2 b, Vec2 c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

// Adds up signed triangles from the first corner. Those that fall outside a hollow outline count
// negative, so the sum is right for outlines that are not convex too.
bool runsAnticlockwise(const std::vector<Vec2>& outline) {
    float area = 0;
    for (std::size_t corner = 2; corner < outline.size(); ++corner) {
        area += turnOf(outline[0], outline[corner - 1], outline[corner]);
    }
    return area > 0;
}

// An ear turns left or runs straight, and has no other corner of the outline within it or on its
// rim. Corners are compared by position, so a repeated point does not block its own ear.
bool isEar(const std::vector<Vec2>& outline, Vec2 a, Vec2 b, Vec2 c) {
    const auto covered = [&](Vec2 point) {
        return point != a && point != b && point != c && turnOf(a, b, point) >= 0 &&
               turnOf(b, c, point) >= 0 && turnOf(c, a, point) >= 0;
    };
    return turnOf(a, b, c) >= 0 && std::ranges::none_of(outline, covered);
}

// Fills an anticlockwise outline by clipping its ears. The result faces +z.
Shape filled(const std::vector<Vec2>& outline) {
    Shape shape;
    for (const Vec2 point : outline) shape.addVertex({Vec3(point, 0), worldForward});
    std::vector<Index> left(outline.size());
    std::iota(left.begin(), left.end(), 0);
    // The count starts over with each ear. When no ear can be found the loop ends, rather than
    // turning the list forever.
    for (std::size_t tried = 0; left.size() >= 3 && tried < left.size(); ++tried) {
        if (isEar(outline, outline[left[0]], outline[left[1]], outline[left[2]])) {
            shape.addTriangle(left[0], left[1], left[2]);
            // Only the middle corner goes, as its neighbours still bound the rest. A square 0 1 2
            // 3 gives 0 1 2, is left as 2 3 0 after the rotation, and ends with that triangle.
            left.erase(left.begin() + 1);
            tried = 0;
        }
        std::ranges::rotate(left, left.begin() + 1);
    }
    return shape;
}

// A face of a convex solid about the origin, whichever way its corners run.
Shape outwardFace(std::vector<Vec3> corners) {
    // Seen from the origin, an outward normal points the same way as any corner of its face. A
    // negative product means that the corners run the wrong way for `face`.
    if (dot(cross(corners[1] - corners[0], corners[2] - corners[0]), corners[0]) < 0) {
        std::ranges::reverse(corners);
    }
    return face(corners);
}

struct ProfilePoint {
    Vec2 position;
    Vec2 normal;
};

// A point on a crease appears twice, with the normal of each side.
std::vector<ProfilePoint> withNormals(const std::vector<Vec2>& profile) {
    // The normal lies to the right of the direction of travel: going up it points away from the
    // axis, and going inward, as in `disc`, it points up. The profile needs at least two points.
    const auto normalAfter = [&](std::size_t index) {
        const Vec2 along = unit(profile[index + 1] - profile[index]);
        return Vec2(along.y, -along.x);
    };
    std::vector<ProfilePoint> points{{profile.front(), normalAfter(0)}};
    for (std::size_t index = 1; index + 1 < profile.size(); ++index) {
        const Vec2 before = normalAfter(index - 1), after = normalAfter(index);
        // A cylinder's caps and wall meet at 90 degrees, so both rims are doubled and its four
        // profile points become six.
        if (dot(before, after) < std::cos(toRadians(creaseAngle))) {
            points.insert(points.end(), {{profile[index], before}, {profile[index], after}});
        } else {
            points.push_back({profile[index], unit(before + after)});
        }
    }
    points.push_back({profile.back(), normalAfter(profile.size() - 2)});
    return points;
}

Shape spun(const std::vector<ProfilePoint>& profile, int sides) {
    Shape shape;
    // The last vertex of a ring repeats the place of the first, since the picture ends there at 0
    // and begins at 1. The remainder below makes both positions exactly equal.
    const auto perRing = static_cast<Index>(sides + 1);
    for (std::size_t ring = 0; ring < profile.size(); ++ring) {
        const auto& [position, normal] = profile[ring];
        for (int side = 0; side <= sides; ++side) {
            const Vec3 outward = directionOfHeading(360.0f * (side % sides) / sides);
            const Vec2 uv(1 - 1.0f * side / sides, 1 - 1.0f * ring / (profile.size() - 1));
            const Index index = shape.addVertex({outward * position.x + worldUp * position.y,
                                                 outward * normal.x + worldUp * normal.y, uv});
            // Joins this vertex to the one before it and to the same two in the previous ring, so
            // both must exist already.
            if (ring > 0 && side > 0)
                addCell(shape, index - perRing - 1, index - perRing, index, index - 1);
        }
    }
    return shape;
}

std::vector<ProfilePoint> arc(Vec2 centre, float radius, float degrees, int stretches) {
    std::vector<ProfilePoint> points;
    for (int point = 0; point <= stretches; ++point) {
        const float angle = toRadians(degrees * point / stretches);
        // Starts at the bottom and swings outward and up. The sine of a rounded half turn is not
        // quite 0, so the last point is set on the axis by hand; otherwise a ball would keep a
        // tiny hole and slivers at its top.
        const Vec2 normal(point == stretches ? 0 : std::sin(angle), -std::cos(angle));
        points.push_back({centre + normal * radius, normal});
    }
    return points;
}

}  // namespace

Shape face(const std::vector<Vec3>& corners) {
    // In the order of the corners, starting at the lower left of the picture. A fifth corner
    // starts over.
    static const Vec2 pictureCorners[] = {{0, 1}, {0, 0}, {1, 0}, {1, 1}};
    // The first three corners must not lie in a line, as they alone give the normal.
    const Vec3 normal = unit(cross(corners[1] - corners[0], corners[2] - corners[0]));
    Shape shape;
    for (const Vec3 corner : corners) {
        const Index index =
            shape.addVertex({corner, normal, pictureCorners[shape.vertices.size() % 4]});
        if (index >= 2) shape.addTriangle(0, index - 1, index);
    }
    return shape;
}

Shape sheet(Vec2 size) {
    const float x = size.x / 2, z = size.y / 2;
    return face({{-x, 0, -z}, {-x, 0, z}, {x, 0, z}, {x, 0, -z}});
}

Shape disc(float radius, int sides) {
    Shape shape = lathed({{radius, 0}, {0, 0}}, sides);
    for (Vertex& vertex : shape.vertices) {
        // Replaces the wrapped picture of the lathe with a flat one: the middle is at (0.5, 0.5),
        // and the edge toward +z is at the top.
        vertex.uv = Vec2(vertex.position.x, -vertex.position.z) / (2 * radius) + 0.5f;
    }
    return shape;
}

Shape box(Vec3 size) {
    // Built once at unit size; each call only scales a copy.
    static const Shape cube = [] {
        const Shape top = sheet({1, 1}).at({0, 0.5f, 0});
        return top + top.turned({180, 0, 0}) + top.turned({-90, 0, 0}).inRing(4);
    }();
    return cube.scaled(size);
}

Shape bevelledBox(Vec3 size, float bevel) {
    // The point at one corner of the face that looks along `axis`.
    const auto corner = [=](int axis, Vec3 signs) {
        // Pulled in by the bevel on all axes but its own. With size 2 and bevel 0.25, the corner
        // on the x face is at (1, 0.75, 0.75). The bevel must stay below half the shortest side.
        Vec3 point = size / 2.0f - bevel;
        point[axis] += bevel;
        return point * signs;
    };
    Shape shape;
    for (int axis = 0; axis < 3; ++axis) {
        const int second = (axis + 1) % 3, third = (axis + 2) % 3;
        const auto signs = [=](float a, float b, float c) {
            Vec3 result;
            result[axis] = a, result[second] = b, result[third] = c;
            return result;
        };
        for (const float a : {-1.0f, 1.0f}) {
            shape += outwardFace({corner(axis, signs(a, -1, -1)), corner(axis, signs(a, -1, 1)),
                                  corner(axis, signs(a, 1, 1)), corner(axis, signs(a, 1, -1))});
            // The strips between this face and the two that look along the second axis. Pairing
            // each axis only with the next gives each of the twelve edges once.
            for (const float b : {-1.0f, 1.0f}) {
                shape +=
                    outwardFace({corner(axis, signs(a, b, -1)), corner(axis, signs(a, b, 1)),
                                 corner(second, signs(a, b, 1)), corner(second, signs(a, b, -1))});
            }
        }
    }
    // The three bits of the index choose the signs: 5 gives (1, -1, 1).
    for (int index = 0; index < 8; ++index) {
        const Vec3 signs(index & 1 ? 1 : -1, index & 2 ? 1 : -1, index & 4 ? 1 : -1);
        shape += outwardFace({corner(0, signs), corner(1, signs), corner(2, signs)});
    }
    return shape;
}

Shape beam(Vec3 from, Vec3 to, float thickness) {
    return box({thickness, thickness, distance(from, to)})
        .placed({(from + to) / 2.0f, facing(to - from)});
}

Shape extruded(std::vector<Vec2> outline, float depth) {
    // Both `filled` and the walls below need an anticlockwise outline, or they would face inward.
    if (!runsAnticlockwise(outline)) std::ranges::reverse(outline);
    const float z = depth / 2;
    const Shape front = filled(outline).at({0, 0, z});
    Shape shape = front + front.scaled({1, 1, -1});
    for (std::size_t corner = 0; corner < outline.size(); ++corner) {
        const Vec2 from = outline[corner], to = outline[(corner + 1) % outline.size()];
        shape += face({{from, -z}, {to, -z}, {to, z}, {from, z}});
    }
    return shape;
}

Shape lathed(const std::vector<Vec2>& profile, int sides) {
    return spun(withNormals(profile), sides);
}

Shape cylinder(float radius, float height, int sides) {
    return cone(radius, radius, height, sides);
}

Shape cone(float bottomRadius, float topRadius, float height, int sides) {
    const float y = height / 2;
    std::vector<Vec2> profile{{0, -y}, {bottomRadius, -y}, {topRadius, y}, {0, y}};
    // A radius of 0 puts two neighbouring points in one place, and a stretch without length has no
    // normal. A pointed cone thus keeps three points.
    profile.erase(std::unique(profile.begin(), profile.end()), profile.end());
    return lathed(profile, sides);
}

Shape ball(float radius, int sides) {
    // Half as many bands as sides, so that the cells are about as tall as they are wide at the
    // middle.
    return spun(arc({0, 0}, radius, 180, std::max(sides / 2, 2)), sides);
}

Shape torus(float radius, float tubeRadius, int sides, int tubeSides) {
    return spun(arc({radius, 0}, tubeRadius, 360, tubeSides), sides);
}

Shape tube(const std::vector<Vec3>& path, float radius, int sides) {
    std::vector<std::vector<Vec3>> rings;
    Quat frame = facing(path[1] - path[0]);
    for (std::size_t index = 0; index < path.size(); ++index) {
        const Vec3 before = path[index == 0 ? 0 : index - 1];
        const Vec3 after = path[std::min(index + 1, path.size() - 1)];
        // The direction halfway between the stretches before and after. At either end one of them
        // has no length and adds nothing.
        const Vec3 along = unit(path[index] - before) + unit(after - path[index]);
        // Turns the previous frame just as far as needed instead of making a new one, so that the
        // rings do not twist against each other along the path.
        frame = turnBetween(frame * worldForward, along) * frame;
        std::vector<Vec3>& ring = rings.emplace_back();
        for (int side = 0; side < sides; ++side) {
            ring.push_back(path[index] +
                           frame * fromAngles({0, 0, 360.0f * side / sides}) * worldUp * radius);
        }
    }
    // Each ring runs clockwise seen from beyond the end, so the first cap has to be turned to look
    // backward.
    return skinned(rings) + face(rings.front()).insideOut() + face(rings.back());
}

Shape skinned(const std::vector<std::vector<Vec3>>& rings) {
    Shape shape;
    for (const auto& ring : rings) {
        for (const Vec3 point : ring) shape.addVertex({point});
    }
    const auto perRing = static_cast<Index>(rings.front().size());
    for (Index index = 0; index + perRing < shape.vertices.size(); ++index) {
        // The last point of a ring goes back to its first: with six to a ring, 11 is followed by
        // 6.
        const Index next = index - index % perRing + (index + 1) % perRing;
        addCell(shape, index, next, next + perRing, index + perRing);
    }
    shape.smoothNormals();
    return shape;
}

// Each pass puts two points, a quarter of the way to either neighbour, in place of each inner
// corner, so 3 points become 4 and then 6.
std::vector<Vec3> rounded(std::vector<Vec3> path, int passes) {
    for (; passes > 0; --passes) {
        std::vector<Vec3> cut{path.front()};
        for (std::size_t corner = 1; corner + 1 < path.size(); ++corner) {
            cut.push_back(lerp(path[corner], path[corner - 1], 0.25f));
            cut.push_back(lerp(path[corner], path[corner + 1], 0.25f));
        }
        cut.push_back(path.back());
        path = std::move(cut);
    }
    return path;
}

}  // namespace content
