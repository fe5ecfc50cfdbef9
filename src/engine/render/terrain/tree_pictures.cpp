/*
 * Renders each kind of tree from eight elevations into two atlases, one of colours and one of
 * normals. A `Photograph` turns a copy of the model to the eye's axes, frames it, and fills its
 * triangles against a depth buffer. `TreePictures` pastes the results with a row for each kind and
 * a column for each elevation, and stores the shots in that same order, on which the lookup in
 * `shot` relies.
 */
#include "engine/render/terrain/tree_pictures.h"

namespace engine {
namespace {

constexpr int elevationCount = 8;  // evenly spaced in their sines
constexpr int shotPixels = 128;
// Keeps neighbours apart when the pictures shrink. The cards leave it out: a software renderer
// would shade its empty pixels in full before throwing them away.
constexpr float margin = 1.08f;

// A tiny rasteriser with parallel sightlines, so that a forest can be built without a screen.
class Photograph {
public:
    // `fall` is a sine. Only positions are turned, so the pictured normals stay in the model's own
    // axes. The bounds must be complete before `toPixels` can use the frame.
    Photograph(const Mesh& model, float fall) {
        const Quat toEyeAxes = glm::conjugate(fromAngles({toDegrees(std::asin(fall)), 0, 0}));
        std::vector<Vertex> vertices = model.vertices;
        for (Vertex& vertex : vertices)
            tight.include(vertex.position = toEyeAxes * vertex.position);
        // Of 128 pixels the tree spans 128 / 1.08, about 118.5, which leaves nearly 5 free on each
        // side. `plot` checks no bounds and depends on this.
        frame = Bounds::around(tight.centre(), tight.size() * margin);
        for (Vertex& vertex : vertices) vertex.position = toPixels(vertex.position);
        for (const Vertex& vertex : vertices) widenTopFor(vertex.position);
        for (auto index = model.indices.begin(); index != model.indices.end(); index += 3)
            fill(vertices[index[0]], vertices[index[1]], vertices[index[2]]);
        colors.bleedColors();
        normals.bleedColors();
    }

    Bounds tight;  // the model's own
    Bounds frame;  // the picture's, with the margin
    float topWidth = 0;
    Image colors{shotPixels, shotPixels};
    Image normals{shotPixels, shotPixels};

private:
    // Width and height are scaled separately, so a slender tree fills its picture too; the shot's
    // `halfSize` restores the proportions.
    Vec3 toPixels(Vec3 point) const {
        const Vec2 share = Vec2(point - frame.low) / Vec2(frame.size());
        return {share.x * shotPixels, (1 - share.y) * shotPixels, point.z};
    }

    // In shares of the tight frame: across from its middle, and up from its foot.
    void widenTopFor(Vec2 pixel) {
        // `aside` is 1 at the tight frame's side, and `height` is 1 at its top. A vertex at 0.5
        // aside and 0.8 up needs a top of 1 - 0.5 / 0.8 = 0.375. The outline narrows evenly upward
        // and is convex, so testing the vertices covers the triangles between them.
        const float aside = margin * std::abs(2 * pixel.x / shotPixels - 1);
        const float height = 0.5f + margin * (0.5f - pixel.y / shotPixels);
        topWidth = std::max(topWidth, 1 - clamp01((1 - aside) / height));
    }

    static float twiceArea(Vec2 a, Vec2 b, Vec2 c) {
        return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
    }

    void fill(const Vertex& a, const Vertex& b, const Vertex& c) {
        const float area = twiceArea(a.position, b.position, c.position);
        // Skips triangles that face away or have no area, so the division below is by a positive
        // number.
        if (area <= 0) return;
        const glm::ivec2 low = glm::min(a.position, glm::min(b.position, c.position));
        const glm::ivec2 high = glm::max(a.position, glm::max(b.position, c.position));
        for (int y = low.y; y <= high.y; ++y)
            for (int x = low.x; x <= high.x; ++x) {
                const Vec2 at = Vec2(x, y) + 0.5f;
                // Each weight is the area facing its vertex. Zero counts as inside, so no gap
                // opens along a shared side.
                const Vec3 weights(twiceArea(at, b.position, c.position),
                                   twiceArea(a.position, at, c.position),
                                   twiceArea(a.position, b.position, at));
                if (std::min({weights.x, weights.y, weights.z}) >= 0)
                    plot(x, y, a, b, c, weights / area);
            }
    }

    void plot(int x, int y, const Vertex& a, const Vertex& b, const Vertex& c, Vec3 weights) {
        const float depth = dot(Vec3(a.position.z, b.position.z, c.position.z), weights);
        if (depth >= depths_[y * shotPixels + x]) return;
        depths_[y * shotPixels + x] = depth;
        // Weights of 0.2, 0.3 and 0.5 mix a and b at 0.3 / 0.5 = 0.6, then that with c at 0.5,
        // which gives each vertex its own weight again.
        const Color side = lerp(a.color, b.color, fractionBetween(0, 1 - weights.z, weights.y));
        colors.set(x, y, lerp(side, c.color, weights.z).withAlpha(1));
        normals.set(x, y, colorOfNormal(unit(glm::mat3(a.normal, b.normal, c.normal) * weights)));
    }

    std::vector<float> depths_ = std::vector<float>(shotPixels * shotPixels, INFINITY);
};

}  // namespace

TreePictures::TreePictures(std::span<const SharedMesh> kinds) {
    const int kindCount = static_cast<int>(kinds.size());
    // At least one row, so that the atlas has a size even without trees.
    Image colors(elevationCount * shotPixels, std::max(kindCount, 1) * shotPixels);
    Image normals = colors;
    const Vec2 uvSize = Vec2(shotPixels) / colors.size();
    for (int row = 0; row < kindCount; ++row)
        for (int column = 0; column < elevationCount; ++column) {
            const Photograph photograph(*kinds[row], (column + 0.5f) / elevationCount);
            colors.paste(photograph.colors, column * shotPixels, row * shotPixels);
            normals.paste(photograph.normals, column * shotPixels, row * shotPixels);
            shots_.push_back(
                {.centre = photograph.tight.centre(),
                 .halfSize = photograph.tight.size() / 2.0f,
                 .uv = Rect::around((Vec2(column, row) + 0.5f) * uvSize, uvSize / margin),
                 .topWidth = photograph.topWidth});
        }
    colors_ = share(std::move(colors), {.repeats = false});
    normals_ = share(std::move(normals), {.repeats = false});
    colors_->leaveToRenderer();  // the far trees only draw with them
    normals_->leaveToRenderer();
}

const TreePictures::Shot& TreePictures::shot(std::size_t kind, float fall) const {
    // A sine of 0.3 gives 2.4, hence column 2, taken at 2.5 / 8 = 0.3125. The clamp takes 1 to the
    // last column and an eye below the tree to the first.
    const int elevation =
        std::clamp(static_cast<int>(fall * elevationCount), 0, elevationCount - 1);
    return shots_[kind * elevationCount + static_cast<std::size_t>(elevation)];
}

}  // namespace engine
