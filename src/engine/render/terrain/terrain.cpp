/*
 * Hands a landscape's ground, trees and grass to the draw queue for each view. The `Landscape`
 * holds what terrains can share, while each `Terrain` has its own quality, detail distance and
 * triangle budget. The budget's factor is read before the ground is cut and updated after, so a
 * heavy view coarsens the next one.
 */
#include "engine/render/terrain/terrain.h"

#include "engine/render/stock_textures.h"

namespace engine {
namespace {

// A pixel error of 50 becomes 50 / 36000 = 1 / 720 of the view's height.
constexpr float viewHeightInErrorUnits = 720 * 50;
constexpr Sampling spanningTheMap{.repeats = false};

}  // namespace

Landscape::Landscape(LandscapeDefinition definition)
    : heights_(definition.heights),
      ground_(*definition.heights),
      material_{.texture = share(std::move(definition.colors), spanningTheMap),
                .order = drawOrder::terrain},
      maps_{.detail = definition.detail ? definition.detail : stock::groundGrain(),
            .detailSize = definition.detailSize},
      forest_(std::move(definition.treeKinds), definition.trees),
      grass_(definition.heights, material_.texture->image(), std::move(definition.grassCover)) {
    // The grass must have read the colours by now, because the image may be empty once the
    // renderer has taken its pixels.
    material_.texture->leaveToRenderer();
}

void Terrain::queue(DrawQueue& queue, const View& view, float) {
    maps_.detailDistance = std::max(quality.baseMapDistance, 1.0f);
    const float tolerance = quality.pixelError / viewHeightInErrorUnits * groundBudget_.scale();
    Draw ground = groundDraw();
    ground.drawnFirst = quality.groundFirst;
    queue.addWritten(ground, [&](Mesh& mesh) {
        // The mesh may already hold other triangles, so only the difference counts.
        const std::size_t before = mesh.triangleCount();
        landscape_->ground_.write(mesh, view, tolerance);
        groundBudget_.record(mesh.triangleCount() - before,
                             static_cast<std::size_t>(quality.mostGroundTriangles));
    });
    landscape_->forest_.queue(queue, view, quality);
    bareDiscs_.clear();
    for (const BareGround& bare : BareGround::all()) {
        if (!bare.isRunning()) continue;
        const BareDisc disc = bare.disc();
        // Adding the radius keeps a disc whose middle is out of range but whose rim reaches into
        // the grass.
        if (distance(onMap(view.eye()), disc.centre) < quality.grassDistance + disc.radius)
            bareDiscs_.push_back(disc);
    }
    landscape_->grass_.queue(queue, view, quality, bareDiscs_);
}

void Terrain::listSamples(std::vector<Draw>& samples) const {
    samples.push_back(groundDraw());
    samples.push_back(landscape_->grass_.sample());
    landscape_->forest_.listSamples(samples);
}

bool Terrain::blocks(Sightline line) const {
    const HeightField& field = *landscape_->heights_;
    // Starts at the origin itself, so a line that begins below the ground is blocked at once.
    for (float along = 0; along < field.size(); along += field.cellSize()) {
        const Vec3 point = line.origin + line.direction * along;
        if (point.y < field.heightAt(onMap(point))) return true;
    }
    return false;
}

}  // namespace engine
