// Shows a height field with its trees and grass, in world coordinates wherever its object is.
#pragma once

#include "engine/render/drawable.h"
#include "engine/render/terrain/forest.h"
#include "engine/render/terrain/grass.h"
#include "engine/render/terrain/ground_budget.h"
#include "engine/render/terrain/ground_mesher.h"

namespace engine {

// The pictures span the field as a map does: north (+z) at the top, east (+x) on the right.
struct LandscapeDefinition {
    std::shared_ptr<const HeightField> heights;

    // The sun and the ambient light are added when it is drawn. The alpha says how squarely the sun
    // falls on each spot, so the sun may change its colour but not its place. Cast shadows must be
    // painted in.
    Image colors{1, 1, colors::white};

    // Repeats close to the eye, and multiplies the colours: mid grey changes nothing.
    SharedTexture detail;  // none: a fine grain
    float detailSize = 14;

    // Grass is as thick as this is opaque.
    Image grassCover;

    // Models in vertex colours, with their feet at the origin.
    std::vector<SharedMesh> treeKinds;
    std::vector<Tree> trees;
};

// What a terrain shows. It is slow to make, so make it on the loading thread.
class Landscape {
public:
    explicit Landscape(LandscapeDefinition definition);

private:
    friend class Terrain;

    std::shared_ptr<const HeightField> heights_;
    GroundMesher ground_;
    Material material_;
    ExtraMaps maps_;
    Forest forest_;
    Grass grass_;
};

class Terrain : public Drawable {
public:
    explicit Terrain(std::shared_ptr<const Landscape> landscape)
        : landscape_(std::move(landscape)), maps_(landscape_->maps_) {}

    TerrainQuality quality;

    void queue(DrawQueue& queue, const View& view, float reach) override;
    void listSamples(std::vector<Draw>& samples) const override;
    bool blocks(Sightline line) const override;

private:
    bool isInView(const Camera&, const View&, float) const override { return true; }
    Draw groundDraw() const { return {.material = &landscape_->material_, .maps = &maps_}; }

    std::shared_ptr<const Landscape> landscape_;
    ExtraMaps maps_;
    GroundBudget groundBudget_;
    std::vector<BareDisc> bareDiscs_;  // near the eye, in this frame
};

}  // namespace engine
