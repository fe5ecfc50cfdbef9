/*
 * Paints the land's picture from above, bakes shadows into it, and derives from a picture the
 * slope lighting and the mask of grass. Natural colour is sampled from the height field at half
 * size and enlarged, and the scenery's patches go over it. Shadows are gathered first in a
 * separate map of depths, from hills, props and trees, and blended into the picture in one pass at
 * the end. The painting and shading share one grid, so a picture handed to them must have its
 * size.
 */
#include "content/maps/land/ground_colors.h"

#include <array>

#include "content/maps/land/in_parallel.h"

namespace content {
namespace {

// Pictures that paint and darken work on must have this side, since they use the grid's x and y
// directly as pixels.
constexpr MapGrid grid{2048};

// Nature has no sharp edges, so it is painted at half the size and enlarged.
Image paintNature(const HeightField& ground, NaturalColor natural) {
    constexpr MapGrid coarse{grid.side / 2};
    Image image(coarse.side, coarse.side);
    // Each row writes its own pixels, so rows need no lock. The colour function runs on several
    // threads at once and must not change shared state.
    inParallel(coarse.side, [&](int y) {
        for (int x = 0; x < coarse.side; ++x) {
            image.pixel(x, y) = Pixel::of(natural(sampleOf(ground, coarse.pointAt(x, y))));
        }
    });
    return image;
}

Image doubled(const Image& small) {
    Image large(2 * small.width(), 2 * small.height());
    inParallel(large.height(), [&](int y) {
        for (int x = 0; x < large.width(); ++x) {
            const Pixel own = small.pixel(x / 2, y / 2);
            // The neighbour is the one on the side where the large pixel lies: x = 6 takes small
            // pixel 3 and looks left to 2, x = 7 also takes 3 but looks right to 4.
            const Pixel across = small.pixel(x / 2 + x % 2 * 2 - 1, y / 2),
                        down = small.pixel(x / 2, y / 2 + y % 2 * 2 - 1);
            // Own colour counts twice, each neighbour once. The sum is at most 1020 and is worked
            // out as int, so it can't overflow the byte.
            const auto mean = [&](auto channel) {
                return static_cast<std::uint8_t>(
                    (2 * own.*channel + across.*channel + down.*channel) / 4);
            };
            large.pixel(x, y) = {mean(&Pixel::r), mean(&Pixel::g), mean(&Pixel::b), 255};
        }
    });
    return large;
}

void paint(Image& image, const Patch& patch) {
    constexpr float furrowDepth = 0.07f;
    grid.visit(patch.plot, patch.softness, [&](int x, int y, float cover) {
        Color color = patch.color;
        // A width of 0 means no furrows, and the test also guards the division below. Furrows are
        // measured across the plot's own x, so they turn with its heading.
        if (patch.furrowWidth > 0) {
            const float across = patch.plot.toOwn(grid.pointAt(x, y)).x;
            color = color.shaded(1 + furrowDepth * std::sin(2 * pi * across / patch.furrowWidth));
        }
        blend(image.pixel(x, y), color, cover);
    });
}

// How deep in shadow each pixel lies, up to 255.
class Shade {
public:
    // Sunlight is the direction in which light travels, so its y must be below 0. For (0.6, -0.8,
    // 0) a shadow shifts 0.75 m for each metre of height.
    Shade(const HeightField& ground, Vec3 sunlight)
        : ground_(ground), shift_(onMap(sunlight) / -sunlight.y), depths_(grid.side * grid.side) {}

    void castHills();
    void cast(const Mesh& mesh);
    void cast(const Tree& tree, const Bounds& model);
    void darken(Image& image) const;

private:
    bool isBehindHill(Vec2 point) const;
    bool isBuried(Vec3 point) const { return point.y < ground_.heightAt(onMap(point)); }
    std::vector<Vec3> aboveGround(const std::array<Vec3, 3>& corners) const;
    Vec3 intoGround(Vec3 from, Vec3 to) const;
    Vec2 shadowOf(Vec3 point) const;

    // Keeps the deepest shade, so overlapping shadows don't add up and the order of casting
    // doesn't matter. The depth must be from 0 to 1 to fit the byte.
    void deepen(int x, int y, float depth) {
        std::uint8_t& present = depths_[grid.indexOf(x, y)];
        present = std::max(present, static_cast<std::uint8_t>(depth * 255));
    }

    const HeightField& ground_;
    Vec2 shift_;  // of a shadow, for each metre of height
    std::vector<std::uint8_t> depths_;
};

bool Shade::isBehindHill(Vec2 point) const {
    const float height = ground_.heightAt(point);
    // Follows the ray back towards the sun and asks whether land rises above it. The seven rises,
    // 4, 7.2, 13 and on to 136, grow apart, so near ridges are tested finely and far ones cheaply.
    for (float rise = 4; rise < 200; rise *= 1.8f) {
        if (ground_.heightAt(point - shift_ * rise) > height + rise) return true;
    }
    return false;
}

void Shade::castHills() {
    constexpr int stride = 3;
    constexpr float depth = 0.6f;
    // One test at the middle of each 3 by 3 block decides for its nine pixels. Each task owns
    // three whole rows, so two threads never write the same pixel.
    inParallel(grid.side / stride, [&](int row) {
        for (int x = 0; x + stride <= grid.side; x += stride) {
            if (!isBehindHill(grid.pointAt(x + 1, row * stride + 1))) continue;
            for (int pixel = 0; pixel < stride * stride; ++pixel)
                deepen(x + pixel % stride, row * stride + pixel / stride, depth);
        }
    });
}

// It is thrown as on level ground, and drawn back for as long as it would end inside a slope.
Vec2 Shade::shadowOf(Vec3 point) const {
    // How far the ray is above the ground once it has dropped by this much; below 0 it has gone
    // into a slope. Ground under the sea counts as height 0, so shadows lie on the water.
    const auto clearance = [&](float fall) {
        return point.y - fall - std::max(ground_.heightAt(onMap(point) + shift_ * fall), 0.0f);
    };
    // A point at 30 over ground at 10 starts with a fall of 20. If the land there is at 14, the
    // ray ends 4 m inside it and the fall is cut to 14, then tested again.
    float fall = std::max(clearance(0), 0.0f);
    while (fall > 1 && clearance(fall) < -1) fall *= 0.7f;
    return onMap(point) + shift_ * fall;
}

// What is underground throws no shadow, nor does a level face that runs into the ground.
void Shade::cast(const Mesh& mesh) {
    constexpr float levelEnough = 0.95f;
    visitTriangles(mesh, [&](const Vertex& a, const Vertex& b, const Vertex& c) {
        const std::array corners{a.position, b.position, c.position};
        const bool isLevel = a.normal.y > levelEnough;
        if (isLevel && std::ranges::any_of(corners, [&](Vec3 corner) { return isBuried(corner); }))
            return;
        const std::vector<Vec3> outline = aboveGround(corners);
        // A fan from the first corner. The outline has three or four corners, or none if the
        // triangle's corners are all buried, and then the loop does nothing.
        for (std::size_t corner = 2; corner < outline.size(); ++corner) {
            grid.visitTriangle(shadowOf(outline[0]), shadowOf(outline[corner - 1]),
                               shadowOf(outline[corner]), [&](int x, int y) { deepen(x, y, 1); });
        }
    });
}

// The corners of the part of a triangle that stands out of the ground, in order.
std::vector<Vec3> Shade::aboveGround(const std::array<Vec3, 3>& corners) const {
    std::vector<Vec3> outline;
    // Walks round the edges, adding a crossing wherever one end is buried and the other isn't.
    // With just the second corner buried it gives the first, the two crossings and the third, in
    // order.
    for (std::size_t corner = 0; corner < corners.size(); ++corner) {
        const Vec3 from = corners[corner], to = corners[(corner + 1) % corners.size()];
        if (!isBuried(from)) outline.push_back(from);
        if (isBuried(from) != isBuried(to)) outline.push_back(intoGround(from, to));
    }
    return outline;
}

// Where an edge that has one end underground goes into the ground.
Vec3 Shade::intoGround(Vec3 from, Vec3 to) const {
    // Each step keeps one end buried and the other not, so the crossing stays between them; the
    // caller must pass such an edge. Twelve halvings narrow a 20 m edge to about 5 mm.
    constexpr int halvings = 12;
    const bool startsBuried = isBuried(from);
    for (int halving = 0; halving < halvings; ++halving) {
        const Vec3 middle = lerp(from, to, 0.5f);
        (isBuried(middle) == startsBuried ? from : to) = middle;
    }
    return lerp(from, to, 0.5f);
}

// A tree is a plain strip rather than its triangles. With a top at 10 m and a shift of 0.75 the
// throw is 7.5 m, and the strip runs from 1.5 to about 4.9 m from the foot.
void Shade::cast(const Tree& tree, const Bounds& model) {
    const Vec3 throwOfTop = atHeight(shift_, 0) * model.high.y * tree.scale;
    const Plot shadow = Plot::strip(tree.foot + throwOfTop * 0.2f, tree.foot + throwOfTop * 0.65f,
                                    model.size().z * tree.scale * 0.8f);
    grid.visit(shadow, 0, [&](int x, int y, float cover) { deepen(x, y, 0.85f * cover); });
}

// Each pixel shares in its neighbours' shade, which softens the edges.
void Shade::darken(Image& image) const {
    constexpr Color skyLightAlone{0.56f, 0.61f, 0.73f};
    // Leaves out the outermost pixels, whose neighbours would lie outside the map. Casting must be
    // finished before this runs.
    inParallel(grid.side - 2, [&](int row) {
        for (int x = 1, y = row + 1; x + 1 < grid.side; ++x) {
            const std::uint8_t* depth = &depths_[grid.indexOf(x, y)];
            // The weights add up to 6, hence the division by 6 * 255. A lone pixel in full shadow
            // ends up a third dark.
            const int sum =
                2 * depth[0] + depth[-1] + depth[1] + depth[-grid.side] + depth[grid.side];
            if (sum > 0)
                blend(image.pixel(x, y), image.at(x, y) * skyLightAlone,
                      static_cast<float>(sum) / (6 * 255));
        }
    });
}

// The point is in fractions of the map's side.
Vec3 between(const std::vector<Vec3>& values, MapGrid cells, Vec2 point) {
    const auto side = static_cast<float>(cells.side);
    // Values belong to the middles of cells, hence the half. The upper limit keeps the cell at
    // most side - 2, so that the neighbours to the right and below exist.
    const Vec2 place = glm::clamp(point * side - 0.5f, 0.0f, side - 1.001f);
    const glm::ivec2 cell = place;
    const Vec2 within = place - Vec2(cell);
    const Vec3* upper = &values[cells.indexOf(cell.x, cell.y)];
    const Vec3* lower = upper + cells.side;
    return glm::mix(glm::mix(upper[0], upper[1], within.x), glm::mix(lower[0], lower[1], within.x),
                    within.y);
}

}  // namespace

// Steepness is rise over run, not an angle: 0 on the level, 1 at 45 degrees.
GroundSample sampleOf(const HeightField& ground, Vec2 point) {
    const Vec3 normal = ground.normalAt(point);
    return {point, ground.heightAt(point), length(onMap(normal)) / normal.y};
}

Image paintGround(const Scenery& scenery, NaturalColor natural) {
    Image image = doubled(paintNature(*scenery.ground, natural));
    // Patches go on at full size, after the enlarging, so their edges stay crisp. Later ones cover
    // earlier ones.
    for (const Patch& patch : scenery.patches) paint(image, patch);
    return image;
}

void castShadows(Image& ground, const Scenery& scenery, Vec3 sunlight) {
    Shade shade(*scenery.ground, sunlight);
    shade.castHills();
    for (const Prop& prop : scenery.props) {
        // A prop's clutter is left out, so small things put there throw no shadow.
        for (const Shape* solid : {&prop.walls, &prop.body, &prop.trim}) shade.cast(*solid);
    }
    std::vector<Bounds> models;
    // A tree's kind is its index into these bounds, so the models must be in the order of the
    // kinds.
    for (const SharedMesh& model : treeModels()) models.push_back(model->bounds());
    for (const Tree& tree : scenery.trees) shade.cast(tree, models[tree.kind]);
    shade.darken(ground);
}

void lightSlopes(Image& colors, const HeightField& ground, Vec3 sunlight, Color groundBounce) {
    const MapGrid cells{ground.cellsPerSide()};
    // Normals are taken once per cell of the height field and blended between, instead of being
    // looked up for each of some four million pixels.
    std::vector<Vec3> normals(cells.side * cells.side);
    inParallel(cells.side, [&](int y) {
        for (int x = 0; x < cells.side; ++x)
            normals[cells.indexOf(x, y)] = ground.normalAt(cells.pointAt(x, y));
    });
    inParallel(grid.side, [&](int y) {
        for (int x = 0; x < grid.side; ++x) {
            const Vec3 normal = between(normals, cells, (Vec2(x, y) + 0.5f) / colors.size());
            const Color color =
                colors.at(x, y) * lerp(groundBounce, colors::white, normal.y / 2 + 0.5f);
            // The colour carries the light from the surroundings and alpha the share of direct
            // sun, so alpha no longer means opacity here. Level ground under (0.6, -0.8, 0) gets
            // 0.8.
            colors.pixel(x, y) = Pixel::of(color.withAlpha(-dot(normal, sunlight)));
        }
    });
}

Image grassCoverOf(const Image& ground) {
    constexpr int side = 768;
    return Image::painted(side, side, [&](Vec2 where) {
        const glm::ivec2 pixel(where * ground.size());
        const Color color = ground.at(pixel.x, pixel.y);
        // Grass is told by colour alone: (0.4, 0.6, 0.3) passes both ratios, while (0.4, 0.45,
        // 0.2) fails the first, as 0.45 is under 0.48.
        return colors::white.withAlpha(color.g > 1.2f * color.r && color.g > 1.7f * color.b ? 1
                                                                                            : 0);
    });
}

}  // namespace content
