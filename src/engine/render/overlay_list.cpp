#include "engine/render/overlay_list.h"

namespace engine {

void OverlayList::addQuad(const OverlayStyle& style, const std::array<OverlayVertex, 4>& corners) {
    static constexpr std::uint32_t twoTriangles[] = {0, 1, 2, 0, 2, 3};
    addTriangles(style, corners, twoTriangles);
}

void OverlayList::addRect(const OverlayStyle& style, Rect area, Color color, Rect uv) {
    const auto corner = [&](Vec2 at) {
        return OverlayVertex{area.origin() + at * area.size(), uv.origin() + at * uv.size(), color};
    };
    addQuad(style, {corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1})});
}

void OverlayList::addTriangles(const OverlayStyle& style, std::span<const OverlayVertex> vertices,
                               std::span<const std::uint32_t> indices) {
    if (batches_.empty() || batches_.back().style != style)
        batches_.push_back({.style = style, .firstIndex = mesh_.indices.size()});
    batches_.back().indexCount += indices.size();

    const auto firstVertex = static_cast<std::uint32_t>(mesh_.vertices.size());
    for (const std::uint32_t index : indices) mesh_.indices.push_back(firstVertex + index);
    for (const auto& [position, uv, color] : vertices)
        mesh_.vertices.push_back({.position = Vec3(position, 0), .uv = uv, .color = color});
}

void OverlayList::clear() {
    mesh_.vertices.clear();
    mesh_.indices.clear();
    batches_.clear();
}

}  // namespace engine
