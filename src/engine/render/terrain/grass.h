// Tufts of grass around the eye, in the colour of the ground they stand on. None is stored: each
// follows from its place on a grid.
#pragma once

#include <span>

#include "engine/geometry/height_field.h"
#include "engine/render/draw_queue.h"
#include "engine/render/terrain/bare_ground.h"
#include "engine/render/terrain/terrain_quality.h"
#include "engine/render/view.h"

namespace engine {

class Grass {
public:
    // Both pictures span the field with north at the top. Grass is as thick as `cover` is opaque.
    Grass(std::shared_ptr<const HeightField> field, const Image& groundColors, Image cover);

    // No tuft stands in a bare disc.
    void queue(DrawQueue& queue, const View& view, const TerrainQuality& quality,
               std::span<const BareDisc> bareDiscs = {}) const;
    Draw sample() const { return {.material = &material_}; }

private:
    void writePatch(Mesh& mesh, glm::ivec2 patch, const View& view, const TerrainQuality& quality,
                    std::span<const BareDisc> bareDiscs) const;
    glm::ivec2 pixelAt(Vec2 point, glm::ivec2 size) const;
    Color lookUp(const Image& map, Vec2 point) const;
    float coverAt(Vec2 point) const;

    std::shared_ptr<const HeightField> field_;
    Image groundColors_;  // reduced: a tuft is too small to show the ground's finest detail
    // The cover's opacity alone, a byte for each pixel, row by row.
    std::vector<std::uint8_t> cover_;
    glm::ivec2 coverSize_{0};
    Material material_;
};

}  // namespace engine
