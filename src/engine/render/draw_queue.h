// What one camera is about to draw. Lasting meshes are queued by reference. Whatever changes with
// the view (terrain, trees, particles) is written afresh, in world coordinates, into one scratch
// mesh. Of a lasting mesh in parts, the indices of the parts in view are copied into a list of
// their own. All that is queued must outlive the drawing.
#include "engine/render/view.h"
#pragma once

#include <span>

#include "engine/geometry/mesh.h"
#include "engine/math/rect.h"
#include "engine/render/material.h"

namespace engine {

// Textures that terrain and trees are drawn with besides their material's.
struct ExtraMaps {
    // Normals as colours, for a vertex normal of +z; they turn with the vertex normal's heading.
    SharedTexture normals;
    // Makes it ground, whose texture's alpha is its share of the sun. It is laid over the world
    // from above; mid grey changes nothing.
    SharedTexture detail;
    float detailSize = 1;
    float detailDistance = 1;
};

inline Color colorOfNormal(Vec3 normal) {
    return {normal.x / 2 + 0.5f, normal.y / 2 + 0.5f, normal.z / 2 + 0.5f};
}

struct Draw {
    const Material* material = nullptr;
    float distance = 0;                // from the eye; decides the order
    const SharedMesh* mesh = nullptr;  // none: a stretch of the scratch mesh
    Mat4 ownToWorld{1};
    float opacity = 1;  // below 1, even a solid material is blended
    const ExtraMaps* maps = nullptr;
    bool lines = false;
    bool behindAll = false;   // at the far end of depth, as the sky is, and hidden by all else
    bool drawnFirst = false;  // before all else, even the near solids
    bool picked = false;      // its indices are among the queue's picked ones, not the mesh's own
    std::size_t firstIndex = 0;
    std::size_t indexCount = 0;

    Blending blending() const;
    int order() const;
};

// Distances from the eye, in metres.
struct Span {
    float from = 0;
    float to = INFINITY;

    bool holds(float distance) const { return distance >= from && distance < to; }
};

class DrawQueue {
public:
    void add(Draw draw);

    // Of a mesh in parts only those that the view sees, placed by `pose`, which is also the draw's,
    // and whose nearest point lies within `within`. In a software renderer every corner costs, even
    // one outside the screen. The solid parts near the eye and those far off go into a draw each,
    // so that both keep their place in the order, and the far ones beyond the spot's reach into a
    // third, which is drawn without it.
    void addSeenParts(Draw draw, const Pose& pose, const View& view, Span within = {});
    // From the eye; see Lighting::spotReachFrom.
    void setSpotReach(float distance) { spotReach_ = distance; }
    // Of a lasting mesh, the triangles of these indices.
    void addPicked(Draw draw, std::span<const std::uint32_t> indices);

    // `write` is given the scratch mesh to add to. Like draws that follow each other become one.
    void addWritten(Draw draw, auto write) {
        draw.firstIndex = scratch_.indices.size();
        write(scratch_);
        addStretch(draw);
    }

    // Into drawing order. Small models of one material that then follow each other become one draw,
    // their corners moved into the world here: a street of parked cars' shadows costs one. Small
    // solid ones join those of their kind further on in their order too.
    void sort();
    void clear();

    const std::vector<Draw>& draws() const { return draws_; }
    const Mesh& scratch() const { return scratch_; }
    const std::vector<std::uint32_t>& picked() const { return picked_; }

private:
    struct SeenPart {
        float distance;
        const MeshPart* part;
    };

    void addStretch(Draw draw);
    // Nearest first, so that what they hide of each other is not filled.
    void addParts(Draw draw, std::vector<SeenPart>& parts);
    void joinSmallNeighbours();
    void writeInWorld(const Draw& draw);

    std::vector<Draw> draws_;
    Mesh scratch_;
    std::vector<std::uint32_t> picked_;
    float spotReach_ = INFINITY;
    std::vector<SeenPart> nearParts_, farParts_, unlitParts_;
    std::vector<bool> joined_;
    std::vector<std::size_t> runs_;
};

// A rectangle in space. `right` and `up` reach from its centre to its sides, as seen from its
// front.
struct Card {
    Vec3 centre;
    Vec3 right;
    Vec3 up;
    Color color;
    Rect uv{0, 0, 1, 1};
    Vec3 normal{0, 1, 0};
    float topWidth =
        1;  // below 1, the upper corners are cut off along with their part of the picture
};

void addCard(Mesh& mesh, const Card& card);

}  // namespace engine
