#include "content/maps/land/backdrop.h"

namespace content {
namespace {

constexpr std::uint32_t pointsPerSide = 32, pointsPerRing = 4 * pointsPerSide;

// In halves of the map's side. The first lies hidden under the map's edge, so that no gap shows.
constexpr float rings[] = {0.97f, 1.0f, 1.1f, 1.25f, 1.5f, 1.9f, 2.9f};

// Clockwise round the square of side 2.
Vec2 onSquare(std::uint32_t index) {
    const float along = 2.0f * (index % pointsPerSide) / pointsPerSide - 1;
    return onMap(fromHeading(90.0f * (index / pointsPerSide)) * Vec3(along, 0, 1));
}

}  // namespace

Mesh backdropAround(const HeightField& ground, float (*heightBeyond)(Vec2), NaturalColor color) {
    constexpr float tuck = 30;
    Mesh mesh;
    for (const float ring : rings) {
        for (std::uint32_t index = 0; index < pointsPerRing; ++index) {
            const Vec2 point = onSquare(index) * ring * (mapSide / 2);
            const float height = ring > 1 ? heightBeyond(point) : ground.heightAt(point);
            mesh.addVertex({.position = atHeight(point, ring < 1 ? height - tuck : height),
                            .color = color({point, height, 0})});
        }
    }
    for (std::uint32_t index = 0; index + pointsPerRing < mesh.vertices.size(); ++index) {
        const std::uint32_t next = index - index % pointsPerRing + (index + 1) % pointsPerRing;
        mesh.addQuad(index, index + pointsPerRing, next + pointsPerRing, next);
    }
    mesh.smoothNormals();
    return mesh;
}

}  // namespace content
