/*
 * Collects quads into one mesh whose vertices stay in the order of adding, while their indices are
 * gathered in groups by style. The groups' indices are joined into batches only when the mesh or
 * the batches are asked for, and adding another quad makes that layout stale.
 */
#include "engine/render/overlay_list.h"

#include <limits>
#include <span>
#include <utility>

namespace engine {
namespace {

Rect boundsOf(std::span<const OverlayVertex> vertices, const std::optional<Rect>& clip) {
    // The limits start the wrong way round, so that the first vertex replaces both.
    Vec2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
    for (const OverlayVertex& vertex : vertices) {
        low = glm::min(low, vertex.position);
        high = glm::max(high, vertex.position);
    }
    const Rect bounds{low.x, low.y, high.x - low.x, high.y - low.y};
    return clip ? bounds.within(*clip) : bounds;
}

}  // namespace

void OverlayList::addQuad(const OverlayStyle& style, const std::array<OverlayVertex, 4>& corners) {
    // Two triangles that share a diagonal, the form in which a software driver finds rectangles.
    static constexpr std::uint32_t twoTriangles[] = {0, 1, 2, 0, 2, 3};
    Group& group = groupFor(style, boundsOf(corners, style.clip));
    const auto firstVertex = static_cast<std::uint32_t>(mesh_.vertices.size());
    for (const std::uint32_t index : twoTriangles) group.indices.push_back(firstVertex + index);
    for (const auto& [position, uv, color] : corners)
        mesh_.vertices.push_back({.position = Vec3(position, 0), .uv = uv, .color = color});
    laidOut_ = false;
}

void OverlayList::addRect(const OverlayStyle& style, Rect area, Color color, Rect uv) {
    const auto corner = [&](Vec2 at) {
        return OverlayVertex{area.origin() + at * area.size(), uv.origin() + at * uv.size(), color};
    };
    addQuad(style, {corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1})});
}

// The latest group of the style, unless something of another style added since then overlaps.
OverlayList::Group& OverlayList::groupFor(const OverlayStyle& style, Rect bounds) {
    for (auto group = groups_.rbegin(); group != groups_.rend(); ++group) {
        if (group->style == style) {
            group->bounds = group->bounds.joined(bounds);
            return *group;
        }
        // Joining an older group would draw the new quad beneath this one, so the search must stop
        // at an overlap. Joined bounds may also cover gaps between quads, which can cost an extra
        // group but never the order.
        if (!group->bounds.within(bounds).empty()) break;
    }
    return groups_.emplace_back(Group{.style = style, .bounds = bounds});
}

const Mesh& OverlayList::mesh() const {
    layOut();
    return mesh_;
}

const std::vector<OverlayList::Batch>& OverlayList::batches() const {
    layOut();
    return batches_;
}

void OverlayList::layOut() const {
    if (std::exchange(laidOut_, true)) return;
    mesh_.indices.clear();
    batches_.clear();
    for (const Group& group : groups_) {
        // The start is read before the group's indices go in: groups of 12 and 6 indices give
        // batches that start at 0 and 12.
        batches_.push_back({group.style, mesh_.indices.size(), group.indices.size()});
        mesh_.indices.insert(mesh_.indices.end(), group.indices.begin(), group.indices.end());
    }
}

}  // namespace engine
