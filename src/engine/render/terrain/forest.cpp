/*
 * Plants trees in square groves, each with a random rank that decides how early it goes with
 * distance. For a view, the groves in sight are listed from near to far and written into two
 * meshes, one of models and one of pictures. Around the hand-over distance a tree is in both, and
 * the two sizes are computed from the same function so that they fit together.
 */
#include "engine/render/terrain/forest.h"

#include <map>

#include "engine/fault.h"
#include "engine/math/random.h"

namespace engine {
namespace {

constexpr float groveSize = 64;
constexpr float largestGrowth = 1.7f;

// Every tree is drawn up to this distance plus this share of the tree distance.
constexpr float unthinnedDistance = 120;
constexpr float unthinnedShare = 0.12f;

// Trees shrink away over this last share of their way out, so that none pops.
constexpr float farewell = 0.2f;

// Those with a rank below this are drawn. Above 1, even the last is at its full size.
float rankLimitAt(float distance, const TerrainQuality& quality) {
    // The limit falls with the square of the distance. For a tree distance of 1000 the unthinned
    // distance is 240: there the limit is 1.25 and every tree is drawn, while at 480 it is about
    // 0.31 and fewer than a third are.
    const float unthinned = unthinnedDistance + unthinnedShare * quality.treeDistance;
    return square(unthinned / std::max(distance, 1.0f)) / (1 - farewell);
}

float farScaleOf(float rank, float distance, const TerrainQuality& quality) {
    const float limit = rankLimitAt(distance, quality);
    const float wayOut = std::max(rank / limit, distance / quality.treeDistance);
    // The trees that remain grow as others go: a limit of 0.31 gives about 1.34, and the cap is
    // reached near 0.12.
    const float growth = clamp(1 / std::sqrt(std::sqrt(limit)), 1, largestGrowth);
    return growth * fractionBetween(1, 1 - farewell, wayOut);
}

// Runs from 0 to 2 across the fade. The picture grows inside the model, and then the model shrinks
// inside the picture: one of them always has the full outline.
float handOverAt(float distance, const TerrainQuality& quality) {
    // The least length avoids a division by zero when no fade is wanted.
    return 2 * clamp01((distance - quality.treeBillboardDistance) /
                       std::max(quality.treeFadeLength, 0.01f));
}

}  // namespace

Forest::Forest(std::vector<SharedMesh> kinds, std::span<const Tree> trees)
    : kinds_(std::move(kinds)),
      pictures_(kinds_),
      pictureMaterial_{.blending = Blending::cutOut, .texture = pictures_.colors()},
      pictureMaps_{.normals = pictures_.normals()} {
    for (const SharedMesh& kind : kinds_) kindBounds_.push_back(kind->bounds());

    Random random;
    std::map<std::pair<int, int>, Grove> groves;
    for (const Tree& tree : trees) {
        require(tree.kind >= 0 && tree.kind < std::ssize(kinds_), "a tree is of an unknown kind");
        Grove& grove =
            groves[{roundToInt(tree.foot.x / groveSize), roundToInt(tree.foot.z / groveSize)}];
        grove.trees.push_back({tree, random.fraction(), random.between(0.0f, 360.0f)});
        // Bounds are taken at the largest growth, or a grove could be dropped from view while a
        // grown tree of it still shows.
        grove.bounds.include(kindBounds_[tree.kind].placed(
            {.position = tree.foot, .scale = Vec3(tree.scale * largestGrowth)}));
    }
    for (auto& [place, grove] : groves) {
        // writePictures stops at the first rank over the limit, which is right only in this order.
        std::ranges::sort(grove.trees, {}, &Planted::rank);
        groves_.push_back(std::move(grove));
    }
}

void Forest::queue(DrawQueue& queue, const View& view, const TerrainQuality& quality) const {
    const std::vector<GroveInView> groves = grovesIn(view, quality.treeDistance);
    queue.addWritten({.material = &modelMaterial_}, [&](Mesh& mesh) {
        for (const auto [grove, distance] : groves)
            if (handOverAt(distance, quality) < 2) writeModels(mesh, *grove, view, quality);
    });
    queue.addWritten({.material = &pictureMaterial_, .maps = &pictureMaps_}, [&](Mesh& mesh) {
        for (const GroveInView seen : groves) writePictures(mesh, seen, view, quality);
    });
}

void Forest::listSamples(std::vector<Draw>& samples) const {
    samples.push_back({.material = &modelMaterial_});
    samples.push_back({.material = &pictureMaterial_, .maps = &pictureMaps_});
}

std::vector<Forest::GroveInView> Forest::grovesIn(const View& view, float reach) const {
    std::vector<GroveInView> seen;
    for (const Grove& grove : groves_) {
        const float distance = grove.bounds.distanceTo(view.eye());
        if (distance < reach && view.sees(grove.bounds)) seen.push_back({&grove, distance});
    }
    std::ranges::sort(seen, {}, &GroveInView::distance);
    return seen;
}

void Forest::writeModels(Mesh& mesh, const Grove& grove, const View& view,
                         const TerrainQuality& quality) const {
    for (const Planted& tree : grove.trees) {
        const float size = clamp01(2 - handOverAt(distance(tree.foot, view.eye()), quality));
        const Bounds& bounds = kindBounds_[tree.kind];
        const Vec3 middle = worldUp * bounds.centre().y * tree.scale;
        if (size == 0 || !view.sees(tree.foot + middle, length(bounds.size()) * tree.scale / 2))
            continue;
        const std::size_t firstVertex = mesh.vertices.size();
        // Raising the foot makes the model shrink about its middle, where the picture covers it.
        // With the middle 4 metres up and a size of 0.5, the foot rises by 2 and the middle stays
        // at 4.
        mesh.add(*kinds_[tree.kind], {tree.foot + middle * (1 - size), fromHeading(tree.heading),
                                      Vec3(tree.scale * size)});
        for (Vertex& vertex : std::span(mesh.vertices).subspan(firstVertex))
            vertex.color = vertex.color * tree.tint;
    }
}

void Forest::writePictures(Mesh& mesh, GroveInView seen, const View& view,
                           const TerrainQuality& quality) const {
    // Taken at the grove's nearest point, where the limit is highest, so the break below loses no
    // tree that should show. Those farther back shrink to 0 by their own distance.
    const float rankLimit = rankLimitAt(seen.distance, quality);
    for (const Planted& tree : seen.grove->trees) {
        if (tree.rank >= rankLimit) break;
        const float away = distance(tree.foot, view.eye());
        const float farScale = farScaleOf(tree.rank, away, quality);
        const float size = clamp01(handOverAt(away, quality));
        if (size * farScale == 0) continue;
        // The hand-over size is applied to the finished card, which then grows about its centre;
        // passed in as scale, it would also draw the centre towards the foot.
        Card card = pictureOf(tree, view.eye(), tree.scale * farScale);
        card.right *= size;
        card.up *= size;
        addCard(mesh, card);
    }
}

Card Forest::pictureOf(const Tree& tree, Vec3 eye, float scale) const {
    const Vec3 middle = worldUp * kindBounds_[tree.kind].centre().y * scale;
    const Vec3 sight = unit(tree.foot + middle - eye);
    // Seen from straight above or below, the sight has no level part to make a unit of, so a fixed
    // direction stands in.
    const Vec3 level = flat(sight) == Vec3(0) ? worldForward : unit(flat(sight));
    const Vec3 right = cross(worldUp, level), up = cross(sight, right);
    const TreePictures::Shot& shot = pictures_.shot(tree.kind, -sight.y);
    const Vec3 offset = (right * shot.centre.x + up * shot.centre.y) * scale;
    // The offset places the card across the line of sight, and the last term adds only the
    // middle's depth along it. Seen level that term is 0; seen from straight above it lifts the
    // card to the height of the middle.
    return {.centre = tree.foot + offset + sight * dot(middle, sight),
            .right = right * shot.halfSize.x * scale,
            .up = up * shot.halfSize.y * scale,
            .color = tree.tint,
            .uv = shot.uv,
            .normal = level,
            .topWidth = shot.topWidth};
}

}  // namespace engine
