#include "engine/render/draw_queue.h"

#include <algorithm>
#include <tuple>

#include <glm/gtc/matrix_inverse.hpp>

namespace engine {
namespace {

// Solids beyond this are drawn after the cut-outs, which hide much of them, but before the terrain:
// a canyon's rocks and a city's blocks stand in front of ground that would else be filled and then
// covered. In a software renderer that spares a twentieth of the filling there and costs nothing on
// open land.
constexpr float farSolidDistance = 100;

// Larger models are cheaper to draw on their own than to move into the world on this thread.
constexpr std::size_t mostJoinedVertices = 64;

bool isSmall(const Draw& draw) {
    return draw.mesh && !draw.lines && !draw.picked &&
           (*draw.mesh)->vertices.size() <= mostJoinedVertices;
}

bool joins(const Draw& first, const Draw& next) {
    return isSmall(first) && isSmall(next) && first.material == next.material &&
           first.maps == next.maps && first.opacity == next.opacity &&
           first.behindAll == next.behindAll;
}

}  // namespace

Blending Draw::blending() const {
    return opacity < 1 && !material->transparent() ? Blending::alpha : material->blending;
}

int Draw::order() const {
    if (drawnFirst) return drawOrder::first;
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

void DrawQueue::addSeenParts(Draw draw, const Pose& pose, const View& view, Span within) {
    const Mesh& mesh = **draw.mesh;
    if (!mesh.isParted()) return add(draw);
    Draw far = draw;
    far.distance = std::max(draw.distance, farSolidDistance);
    const bool twoBands = far.order() != draw.order();
    const bool moved = draw.ownToWorld != Mat4(1);
    nearParts_.clear();
    farParts_.clear();
    unlitParts_.clear();
    for (const MeshPart& part : mesh.parts) {
        const Bounds placed = moved ? part.bounds.placed(pose) : part.bounds;
        const float distance = placed.distanceTo(view.eye());
        if (!within.holds(distance) || !view.sees(placed)) continue;
        if (!twoBands || distance < farSolidDistance)
            nearParts_.push_back({distance, &part});
        else if (distance < spotReach_)
            farParts_.push_back({distance, &part});
        else
            unlitParts_.push_back({distance, &part});
    }
    addParts(draw, nearParts_);
    for (std::vector<SeenPart>* band : {&farParts_, &unlitParts_}) {
        if (band->empty()) continue;
        far.distance = std::ranges::min(*band, {}, &SeenPart::distance).distance;
        addParts(far, *band);
    }
}

// In a software renderer a city seen at night fills a thirtieth less when its blocks come nearest
// first, and the sorting costs nothing that can be measured. Blended parts keep the mesh's order,
// which decides what lies over what.
void DrawQueue::addParts(Draw draw, std::vector<SeenPart>& parts) {
    const Blending blending = draw.blending();
    if (blending == Blending::opaque || blending == Blending::cutOut)
        std::ranges::sort(parts, {}, &SeenPart::distance);
    const Mesh& mesh = **draw.mesh;
    draw.picked = true;
    draw.firstIndex = picked_.size();
    for (const SeenPart& seen : parts) {
        const auto first = mesh.indices.begin() + seen.part->firstIndex;
        picked_.insert(picked_.end(), first, first + seen.part->indexCount);
    }
    draw.indexCount = picked_.size() - draw.firstIndex;
    if (draw.indexCount > 0 && draw.opacity > 0) draws_.push_back(draw);
}

void DrawQueue::addPicked(Draw draw, std::span<const std::uint32_t> indices) {
    draw.picked = true;
    draw.firstIndex = picked_.size();
    draw.indexCount = indices.size();
    picked_.insert(picked_.end(), indices.begin(), indices.end());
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
    joinSmallNeighbours();
}

// In place: a run is read before the draw that replaces it is written at or before its start. The
// order of solid things only saves filling, so a small one is also joined by those of its kind
// further on in its order, such as the lamps of the cars in a street.
void DrawQueue::joinSmallNeighbours() {
    joined_.assign(draws_.size(), false);
    std::size_t kept = 0;
    for (std::size_t first = 0; first < draws_.size(); ++first) {
        if (joined_[first]) continue;
        const Draw& leader = draws_[first];
        const bool gathers = isSmall(leader) && leader.blending() != Blending::alpha &&
                             leader.blending() != Blending::additive;
        runs_.assign(1, first);
        bool unbroken = true;
        for (std::size_t next = first + 1; next < draws_.size(); ++next) {
            if (joined_[next]) continue;
            if (!unbroken && !(gathers && draws_[next].order() == leader.order())) break;
            joined_[next] = joins(leader, draws_[next]);
            if (joined_[next])
                runs_.push_back(next);
            else
                unbroken = false;
        }
        Draw run = leader;
        if (runs_.size() > 1) {
            run.mesh = nullptr;
            run.ownToWorld = Mat4(1);
            run.firstIndex = scratch_.indices.size();
            for (const std::size_t draw : runs_) writeInWorld(draws_[draw]);
            run.indexCount = scratch_.indices.size() - run.firstIndex;
        }
        draws_[kept++] = run;
    }
    draws_.resize(kept);
}

// A mirroring pose would turn the model inside out, unless its corners go round the other way.
void DrawQueue::writeInWorld(const Draw& draw) {
    const Mesh& mesh = **draw.mesh;
    const glm::mat3 axes(draw.ownToWorld);
    const glm::mat3 normals = glm::inverseTranspose(axes);
    const bool mirrored = glm::determinant(axes) < 0;
    const auto firstVertex = static_cast<std::uint32_t>(scratch_.vertices.size());
    for (Vertex vertex : mesh.vertices) {
        vertex.position = Vec3(draw.ownToWorld * Vec4(vertex.position, 1));
        vertex.normal = unit(normals * vertex.normal);
        scratch_.vertices.push_back(vertex);
    }
    for (std::size_t corner = 0; corner + 2 < mesh.indices.size(); corner += 3) {
        const std::uint32_t second = mesh.indices[corner + 1], third = mesh.indices[corner + 2];
        scratch_.indices.push_back(firstVertex + mesh.indices[corner]);
        scratch_.indices.push_back(firstVertex + (mirrored ? third : second));
        scratch_.indices.push_back(firstVertex + (mirrored ? second : third));
    }
}

void DrawQueue::clear() {
    draws_.clear();
    scratch_.vertices.clear();
    scratch_.indices.clear();
    picked_.clear();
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
