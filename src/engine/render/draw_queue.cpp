#include "engine/render/draw_queue.h"

#include <tuple>

namespace engine {
namespace {

// Far things have many triangles and hide little. Drawn after the terrain, they are prepared while
// a software renderer is still filling that in.
constexpr float farSolidDistance = 100;

}  // namespace

Blending Draw::blending() const {
    return opacity < 1 && !material->transparent() ? Blending::alpha : material->blending;
}

int Draw::order() const {
    if (material->order) return *material->order;
    if (material->shading == Shading::sky) return drawOrder::sky;
    if (material->shading == Shading::water) return drawOrder::water;
    if (blending() == Blending::opaque)
        return distance < farSolidDistance ? drawOrder::solid : drawOrder::farSolid;
    return blending() == Blending::cutOut ? drawOrder::cutOut : drawOrder::transparent;
}

void DrawQueue::add(Draw draw) {
    draw.indexCount = (*draw.mesh)->indices.size();
    if (draw.indexCount > 0 && draw.opacity > 0) draws_.push_back(draw);
}

void DrawQueue::addStretch(Draw draw) {
    draw.indexCount = scratch_.indices.size() - draw.firstIndex;
    if (draw.indexCount == 0) return;
    const auto manner = [](const Draw& one) {
        return std::tuple(one.mesh, one.material, one.maps, one.distance, one.lines);
    };
    if (!draws_.empty() && manner(draws_.back()) == manner(draw))
        draws_.back().indexCount += draw.indexCount;
    else
        draws_.push_back(draw);
}

void DrawQueue::sort() {
    std::ranges::stable_sort(draws_, {}, [](const Draw& draw) {
        const bool blended = draw.material->transparent() || draw.opacity < 1;
        return std::tuple(draw.order(), blended, blended ? -draw.distance : draw.distance);
    });
}

void DrawQueue::clear() {
    draws_.clear();
    scratch_.vertices.clear();
    scratch_.indices.clear();
}

void addCard(Mesh& mesh, const Card& card) {
    const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
    const float cut = (1 - card.topWidth) / 2;
    for (const Vec2 corner : {Vec2{cut, 0}, {1 - cut, 0}, {1, 1}, {0, 1}}) {
        const Vec3 offset = card.right * (corner.x * 2 - 1) + card.up * (1 - corner.y * 2);
        mesh.vertices.push_back({card.centre + offset, card.normal,
                                 card.uv.origin() + corner * card.uv.size(), card.color});
    }
    for (const std::uint32_t corner : {0, 1, 2, 0, 2, 3}) mesh.indices.push_back(first + corner);
}

}  // namespace engine
