// Any number of trees in two draw calls: models close by, and pictures beyond. Far woods are drawn
// with fewer and larger trees, which covers the same ground at a fraction of the triangles.
#pragma once

#include "engine/render/terrain/terrain_quality.h"
#include "engine/render/terrain/tree_pictures.h"
#include "engine/render/view.h"

namespace engine {

struct Tree {
    Vec3 foot{0};
    int kind = 0;
    float scale = 1;
    Color tint;
};

class Forest {
public:
    // A kind is a model in vertex colours, with its foot at the origin.
    Forest(std::vector<SharedMesh> kinds, std::span<const Tree> trees);

    void queue(DrawQueue& queue, const View& view, const TerrainQuality& quality) const;
    void listSamples(std::vector<Draw>& samples) const;

private:
    struct Planted : Tree {
        float rank;  // in [0, 1); the highest are the first to go with distance
        float heading;
    };

    struct Grove {
        Bounds bounds;
        std::vector<Planted> trees;  // by rising rank
    };

    struct GroveInView {
        const Grove* grove;
        float distance;
    };

    std::vector<GroveInView> grovesIn(const View& view, float reach) const;
    void writeModels(Mesh& mesh, const Grove& grove, const View& view,
                     const TerrainQuality& quality) const;
    void writePictures(Mesh& mesh, GroveInView seen, const View& view,
                       const TerrainQuality& quality) const;
    Card pictureOf(const Tree& tree, Vec3 eye, float scale) const;

    std::vector<SharedMesh> kinds_;
    std::vector<Bounds> kindBounds_;
    std::vector<Grove> groves_;
    TreePictures pictures_;
    Material modelMaterial_;
    Material pictureMaterial_;
    ExtraMaps pictureMaps_;
};

}  // namespace engine
