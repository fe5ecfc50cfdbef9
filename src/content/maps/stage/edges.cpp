/*
 * Puts a trigger box on each of the four sides of the map and one striped wall round them all. The
 * boxes carry the direction and strength of the push, while ManageLimit is given the wall. Both
 * are measured from edgeDistance, so changing it moves them together.
 */
#include "content/maps/stage/edges.h"

#include "content/maps/map.h"
#include "content/models/kit/solids.h"
#include "content/palette.h"
#include "engine/render/mesh_view.h"
#include "game/core/state/layers.h"
#include "game/helicopter/aids/map_limits.h"

namespace content {
namespace {

// From the middle of the map.
constexpr float edgeDistance = 1300;

// The fastest helicopter drives itself forward at 100 m/s².
constexpr float push = 150;

void addVolume(Object& edges, float heading) {
    constexpr Vec3 size{2 * mapSide, 20000, 1000};
    const Vec3 outward = directionOfHeading(heading);
    // Centred half its depth beyond the edge, so that its inner face lies at edgeDistance: the
    // middle is at 1300 + 1000 / 2 = 1800, and the box spans 1300 to 2300.
    Object& volume =
        edges.addChild("Edge", {outward * (edgeDistance + size.z / 2), fromHeading(heading)});
    volume.layer = layers::playerZone;
    volume.add<Collider>({.shape = BoxShape{size}, .trigger = true});
    // Negated, so that the push points inward. Rounding drops the tiny remainders that sines and
    // cosines leave, which would push a little sideways.
    volume.add<RepousseLimite>(
        {.X = -roundToInt(outward.x), .Z = -roundToInt(outward.z), .force = push});
}

Object& addMarker(Object& edges) {
    constexpr float reach = edgeDistance + 30, height = 900, stripeWidth = 30;
    const Image stripes = Image::painted(64, 64, [](Vec2 uv) {
        // The sum of u and v makes the stripes diagonal, and wrapping it lets them join up from
        // tile to tile.
        return wrap(uv.x + uv.y, 1) < 0.3f ? palette::red.withAlpha(0.4f)
                                           : palette::red.withAlpha(0.08f);
    });
    const Shape wall = face(
        {{-reach, 0, reach}, {-reach, height, reach}, {reach, height, reach}, {reach, 0, reach}});
    Object& marker = edges.addChild("Boundary");
    marker.add<MeshView>(share(wall.inRing(4)),
                         makeMaterial({.shading = Shading::unlit,
                                       .blending = Blending::alpha,
                                       .texture = share(stripes),
                                       .tiling = Vec2(2 * reach, height) / stripeWidth}));
    return marker;
}

}  // namespace

void addEdges() {
    Object& edges = createObject("Edges");
    for (const float heading : {0, 90, 180, 270}) addVolume(edges, heading);
    edges.add<ManageLimit>(&addMarker(edges));
}

}  // namespace content
