// Pictures that stand in for distant trees. Each kind is taken from several elevations, so that a
// forest looks right from the air too, and with its normals, so that it is lit like the model.
#pragma once

#include <span>

#include "engine/render/draw_queue.h"

namespace engine {

class TreePictures {
public:
    // One picture, framed in the model's metres.
    struct Shot {
        Vec2 centre;  // to the right and up, from the model's origin
        Vec2 halfSize;
        Rect uv;
        float topWidth;  // as a Card's: the least that leaves the tree whole
    };

    explicit TreePictures(std::span<const SharedMesh> kinds);

    // `fall` is the sine of the angle at which the eye looks down on the tree.
    const Shot& shot(std::size_t kind, float fall) const;

    const SharedTexture& colors() const { return colors_; }
    const SharedTexture& normals() const { return normals_; }

private:
    std::vector<Shot> shots_;
    SharedTexture colors_;
    SharedTexture normals_;
};

}  // namespace engine
