/*
 * Paints all the wall patterns into one texture and builds the walls that use it. Each pattern is
 * a column of 8 bays by 4 storeys, and its function returns the colour of one point in one bay.
 * The texture is painted once, on the first call to facades(); panel then sets texture coordinates
 * through pointIn, and wallsOn runs a panel along each side of a plan. The order of Facade fixes
 * the column of each pattern, so the enum, the table in patternAt and patternCount have to change
 * together.
 */
#include "content/models/buildings/facades.h"

#include "content/models/desert/strata.h"
#include "engine/math/random.h"

namespace content {
namespace {

// The patterns stand side by side, and repeat upward.
constexpr int patternCount = 11;
constexpr int baysPerPattern = 8;
constexpr int storeysPerPattern = 4;
// Makes the texture 11 * 8 * 48 = 4224 pixels wide and 4 * 48 = 192 high.
constexpr int bayPixels = 48;
constexpr float bayWidth = 3.8f;

// Alpha 0 marks a surface that is not a pane.
constexpr Color matt(float light) {
    return {light, light, light, 0};
}

// One bay of one storey. A point in it runs from (0, 0) at the bottom left to (1, 1).
struct Bay {
    Vec2 point;
    float luck;  // in [0, 1), the same all over the bay

    // The half width is measured from the middle of the bay: 0.5 reaches its sides, and 1 takes in
    // the whole width, as for a crossbar.
    bool within(float halfWidth, float bottom, float top) const {
        return std::abs(point.x - 0.5f) < halfWidth && point.y > bottom && point.y < top;
    }

    // Panes differ in how much they shine by day and glow by night.
    Color pane(Color glass) const {
        // Luck above 0.45 gives a pane full alpha, which is about 55 in 100; the others get 0.2. A
        // pane also brightens toward its top.
        return glass.shaded(0.8f + 0.3f * luck + 0.35f * point.y)
            .withAlpha(luck > 0.45f ? 1 : 0.2f);
    }
};

constexpr Color darkGlass = Color::hex(0x39658f);

Color ribbon(const Bay& bay) {
    if (!bay.within(0.5f, 0.3f, 0.85f)) return matt(bay.point.y < 0.06f ? 0.86f : 1);
    return bay.within(0.47f, 0.3f, 0.85f) ? bay.pane(darkGlass) : matt(0.6f);
}

Color curtain(const Bay& bay) {
    if (!bay.within(0.465f, 0.05f, 1)) return matt(1);
    return bay.point.y < 0.26f ? Color{0.55f, 0.64f, 0.74f, 0.1f} : bay.pane(Color::hex(0x93b2cf));
}

// The first match wins, so the tests run from front to back: the balcony and its lighter rail, the
// dark strip below it, the window's middle bar, then the glass.
Color flats(const Bay& bay) {
    if (bay.within(0.4f, 0.1f, 0.36f)) return matt(bay.point.y > 0.31f ? 1 : 0.78f);
    if (bay.within(0.4f, 0.03f, 0.1f)) return matt(0.6f);
    if (bay.within(0.02f, 0.36f, 0.82f)) return matt(1);
    return bay.within(0.31f, 0.36f, 0.82f) ? bay.pane(darkGlass) : matt(0.96f);
}

// Points on a bar fail the test for glass and fall through to the larger white rectangle, so bars
// and frame are painted by the same line. The caller's wall colour shows wherever no part of the
// window lies.
Color sashWindow(const Bay& bay, Color wall) {
    const bool bar = bay.within(0.018f, 0, 1) || bay.within(1, 0.54f, 0.575f);
    if (bay.within(0.17f, 0.3f, 0.8f) && !bar) return bay.pane(darkGlass);
    if (bay.within(0.22f, 0.24f, 0.85f)) return matt(1);
    return bay.within(0.24f, 0.2f, 0.24f) ? matt(0.6f) : wall;
}

Color sash(const Bay& bay) {
    return sashWindow(bay, matt(bay.point.y < 0.06f ? 1 : 0.86f));
}

Color cottage(const Bay& bay) {
    // The green rectangle is passed in as the wall, and the window covers its middle. What remains
    // is a shutter on each side, from 0.22 to 0.36 off the centre.
    return sashWindow(bay, bay.within(0.36f, 0.26f, 0.83f) ? Color::hex(0x4f8a6a, 0) : matt(0.97f));
}

Color shops(const Bay& bay) {
    constexpr Color awnings[] = {palette::red, palette::teal, palette::orange, palette::blue};
    const bool stripe = wrap(bay.point.x * 4, 1) < 0.5f;
    if (bay.within(0.46f, 0.66f, 0.86f))
        return stripe ? awnings[static_cast<int>(bay.luck * 4)].withAlpha(0) : matt(1);
    // Overrides the alpha that pane draws by luck, so that shop windows all count as fully lit.
    return bay.within(0.42f, 0.1f, 0.66f) ? bay.pane(darkGlass).withAlpha(1) : matt(0.9f);
}

// Small and deep in a thick wall: the sun shades the top of the opening, and the sky lights its
// sill. A wooden frame sits in it under a wooden lintel, and about half have shutters.
Color adobe(const Bay& bay) {
    constexpr Color wood = Color::hex(0x8a6040, 0), shutter = Color::hex(0x6cc8d8, 0);
    constexpr float halfWidth = 0.1f, sill = 0.4f, head = 0.66f, lintel = 0.05f;
    constexpr float reveal = 0.045f, frame = 0.014f, bar = 0.006f;
    const Vec2 point = bay.point;
    const float x = std::abs(point.x - 0.5f);
    if (bay.within(halfWidth + 0.05f, head, head + lintel))
        return wood.shaded(point.y < head + lintel / 3 ? 0.6f : 1);
    // Tested before the shutters, which are given as a rectangle across the whole window and so
    // show only beside it.
    if (bay.within(halfWidth, sill, head)) {
        if (point.y > head - reveal) return matt(0.5f);
        if (point.x < 0.5f - halfWidth + reveal * 0.6f) return matt(0.72f);
        if (point.y < sill + reveal * 0.5f) return matt(1);
        const bool inFrame = x > halfWidth - reveal * 0.6f - frame ||
                             point.y < sill + reveal * 0.5f + frame ||
                             point.y > head - reveal - frame;
        const bool onBar = x < bar || std::abs(point.y - (sill + head) / 2) < bar;
        return inFrame || onBar ? wood.shaded(0.85f) : bay.pane(darkGlass);
    }
    // Luck already decides how bright the pane is. The fraction of seven times luck splits the
    // bays in half almost independently of that: 0.6 gives 4.2, hence 0.2 and shutters.
    const bool hasShutters = glm::fract(bay.luck * 7) < 0.5f;
    if (hasShutters && bay.within(2 * halfWidth, sill, head))
        return shutter.shaded(glm::fract(point.x * 40) < 0.2f ? 0.75f : 1);
    return matt(point.y < 0.05f ? 0.88f : 0.97f);
}

Color ribbed(const Bay& bay) {
    // Four whole waves fit in a bay, so the ribs run on across its edges without a seam.
    return matt(0.9f + 0.1f * std::sin(bay.point.x * 8 * pi));
}

Color plain(const Bay&) {
    return matt(1);
}

Color patternAt(Vec2 uv) {
    // In the order of Facade up to adobe, since the enumerator's number picks the function. Strata
    // and caprock have no entry here and must return before the table is read.
    constexpr Color (*patterns[])(const Bay&) = {plain,   ribbon, curtain, flats, sash,
                                                 cottage, shops,  ribbed,  adobe};
    // The row is counted from the bottom, as v grows downward in the image. At u = 0.5 the bay is
    // 44, and 44 / 8 = 5 selects cottage.
    const Vec2 bays(uv.x * patternCount * baysPerPattern, (1 - uv.y) * storeysPerPattern);
    const glm::ivec2 bay(bays);
    const auto pattern = static_cast<Facade>(bay.x / baysPerPattern);
    const Vec2 inPattern(wrap(uv.x * patternCount, 1), 1 - uv.y);
    if (pattern == Facade::strata) return strataAt(inPattern).withAlpha(0);
    if (pattern == Facade::caprock) return caprockAt(inPattern).withAlpha(0);
    // Seeded by the bay's own number, so its pixels agree on one value and the texture comes out
    // the same in each run.
    const float luck =
        Random(static_cast<std::uint64_t>(bay.x * storeysPerPattern + bay.y)).fraction();
    return patterns[bay.x / baysPerPattern]({glm::fract(bays), luck});
}

// Less of the sky's light reaches the foot of a wall.
float lightAt(float height) {
    return lerp(0.93f, 1, height / 12);
}

}  // namespace

const SharedTexture& facades() {
    static const SharedTexture texture = [] {
        SharedTexture painted = share(Image::painted(patternCount * baysPerPattern * bayPixels,
                                                     storeysPerPattern * bayPixels, patternAt));
        painted->leaveToRenderer();  // walls only draw with it
        return painted;
    }();
    return texture;
}

Vec2 pointIn(Facade pattern, float across, float up) {
    // Going up makes v negative, and the repeating texture wraps it: 0.25 up is -0.25, which reads
    // at 0.75, a quarter above the bottom edge.
    return {(static_cast<float>(pattern) + across) / patternCount, -up};
}

Shape withoutPattern(Shape shape) {
    // The middle of the first column, which is plain: white with alpha 0, so the shape shows just
    // its own colour.
    for (Vertex& vertex : shape.vertices) vertex.uv = {0.5f / patternCount, 0.5f};
    return shape;
}

int baysAlong(float length) {
    // A wall of 10 gets 3 bays of 3.33, and the shortest still gets one.
    return std::max(1, roundToInt(length / bayWidth));
}

Shape panel(Vec3 left, Vec3 right, Vec3 rise, Cladding cladding) {
    const int bays = baysAlong(distance(left, right));
    const float storeys = std::max(1.0f, std::round(length(rise) / storeyHeight));
    Shape shape;
    // A pattern can repeat upward but not sideways, where the next column holds another one. A
    // wall is therefore cut into pieces of at most 8 bays: 20 bays become 8, 8 and 4.
    for (int first = 0; first < bays; first += baysPerPattern) {
        const int count = std::min(baysPerPattern, bays - first);
        const Vec3 from = lerp(left, right, 1.0f * first / bays),
                   to = lerp(left, right, 1.0f * (first + count) / bays);
        Shape piece = face({from, from + rise, to + rise, to});
        for (Vertex& vertex : piece.vertices) {
            vertex.uv = pointIn(cladding.facade, vertex.uv.x * count / baysPerPattern,
                                (1 - vertex.uv.y) * storeys / storeysPerPattern);
            // Shaded by the height at which the panel is built; moving the finished shape does not
            // change it.
            vertex.color = cladding.color.shaded(lightAt(vertex.position.y));
        }
        shape += piece;
    }
    return shape;
}

Plan rectangle(Vec2 size) {
    const float x = size.x / 2, z = size.y / 2;
    return {{-x, -z}, {x, -z}, {x, z}, {-x, z}};
}

// The cut must stay below half the shorter side, or corners would pass each other. A size of 10
// with a cut of 2.6 leaves straight sides of 4.8.
Plan chamfered(Vec2 size, float cut) {
    const float x = size.x / 2, z = size.y / 2;
    return {{cut - x, -z}, {x - cut, -z}, {x, cut - z},  {x, z - cut},
            {x - cut, z},  {cut - x, z},  {-x, z - cut}, {-x, cut - z}};
}

Shape wallsOn(const Plan& plan, float bottom, float top, Cladding cladding) {
    Shape shape;
    for (std::size_t corner = 0; corner < plan.size(); ++corner) {
        // The remainder leads from the last corner back to the first and closes the ring.
        shape += panel(atHeight(plan[corner], bottom),
                       atHeight(plan[(corner + 1) % plan.size()], bottom), {0, top - bottom, 0},
                       cladding);
    }
    return shape;
}

Shape lidOn(const Plan& plan, float height, Color color) {
    std::vector<Vec3> corners;
    // Walked backwards, because a face is seen from the side on which its corners run clockwise,
    // and the lid has to be seen from above.
    for (auto corner = plan.rbegin(); corner != plan.rend(); ++corner)
        corners.push_back(atHeight(*corner, height));
    return face(corners).painted(color);
}

}  // namespace content
