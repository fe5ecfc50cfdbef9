// The flat quads that are drawn over the cameras' picture, as if in the order they were added.
// Positions are screen pixels from the top left corner. Quads of one style share a draw call
// where nothing of another style that was added between them lies under or over them, so an
// interface of many outlined labels and icons costs a few draw calls and not one for each.
#pragma once

#include <array>

#include "engine/geometry/mesh.h"
#include "engine/math/rect.h"
#include "engine/render/material.h"

namespace engine {

struct OverlayVertex {
    Vec2 position{0};
    Vec2 uv{0};
    Color color;
};

struct OverlayStyle {
    SharedTexture texture;  // none: plain colour
    std::optional<Rect> clip;
    bool distanceField = false;  // as Shading::distanceField
    // A picture's colour and opacity, over the whole draw. The corners' colours tint plain colours
    // and distance fields; a picture's corners are left white.
    Color tint = colors::white;
    Outline outline;  // fades with the vertices' alpha

    bool operator==(const OverlayStyle&) const = default;
};

class OverlayList {
public:
    struct Batch {
        OverlayStyle style;
        std::size_t firstIndex = 0;
        std::size_t indexCount = 0;
    };

    // The corners go round the quad, in either direction.
    void addQuad(const OverlayStyle& style, const std::array<OverlayVertex, 4>& corners);
    void addRect(const OverlayStyle& style, Rect area, Color color = {}, Rect uv = {0, 0, 1, 1});

    const Mesh& mesh() const;
    const std::vector<Batch>& batches() const;

private:
    struct Group {
        OverlayStyle style;
        Rect bounds;
        std::vector<std::uint32_t> indices;
    };

    Group& groupFor(const OverlayStyle& style, Rect bounds);
    void layOut() const;

    std::vector<Group> groups_;
    // Laid out from the groups when first asked for.
    mutable Mesh mesh_;
    mutable std::vector<Batch> batches_;
    mutable bool laidOut_ = true;
};

}  // namespace engine
