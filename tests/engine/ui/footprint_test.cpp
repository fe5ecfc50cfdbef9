/*
 * Tests that a picture's footprint, a rectangle in fractions of its size, holds the pixels that
 * show and little more. It first measures the footprints of single images, then draws one scene
 * twice: from plain pixels, which cover their whole rectangles, and from SVG pictures, which are
 * cut to their footprints. The two screenshots must match, while the overlay's mesh must cover far
 * less the second time.
 */
#include "engine/ui/footprint.h"

#include "engine/render/overlay_list.h"
#include "engine/ui/interface.h"
#include "engine/ui/painter.h"
#include "engine/ui/svg_strips.h"
#include "tests/support/drawer.h"
#include "tests/support/drawing_test.h"

using namespace engine;

namespace {

struct Drawing {
    std::string svg;
    Vec2 size;
};

// Thin and off the middle, as a gauge's needle is drawn on a square of the dial's size.
const Drawing needle{
    R"(<svg width="128" height="128"><path d="M64 17L68 64H60Z" fill="#f54"/></svg>)", {128, 128}};
const Drawing disc{
    R"(<svg width="64" height="64"><circle cx="32" cy="32" r="30" fill="#4af"/></svg>)", {64, 64}};
const Drawing panel{
    R"(<svg width="60" height="40"><rect width="60" height="40" rx="12" fill="#fff"/></svg>)",
    {60, 40}};

Image rasterised(const Drawing& drawing, int width) {
    return rasteriseInStrips(drawing.svg, drawing.size, width).value();
}

// Adds up the cross products of two sides, each twice its triangle's area; abs makes the winding
// irrelevant. A 100 by 100 picture gives 10000 + 10000, halved to 10000. Triangles that overlap
// count twice.
float coveredArea(const Mesh& mesh) {
    float twice = 0;
    for (std::size_t first = 0; first < mesh.indices.size(); first += 3) {
        const auto corner = [&](std::size_t index) {
            return Vec2(mesh.vertices[mesh.indices[first + index]].position);
        };
        const Vec2 along = corner(1) - corner(0), across = corner(2) - corner(0);
        twice += std::abs(along.x * across.y - along.y * across.x);
    }
    return twice / 2;
}

// Smooth sampling shows a pixel up to half a pixel beyond its edges, within the picture's.
bool holdsAllThatShows(const Rect& footprint, const Image& image) {
    const Rect inPixels = footprint.scaled(image.size());
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y).a == 0) continue;
            // Pixel x covers x to x + 1, so with the half pixel it needs x - 0.5 to x + 1.5. The
            // clamp leaves pixel 0 with 0 to 1.5, as nothing shows outside the picture.
            const Vec2 low = glm::max(Vec2(x, y) - 0.5f, Vec2(0));
            const Vec2 high = glm::min(Vec2(x, y) + 1.5f, image.size());
            if (glm::any(glm::lessThan(low, inPixels.origin())) ||
                glm::any(glm::greaterThan(high, inPixels.farCorner())))
                return false;
        }
    return true;
}

using PictureFootprint = DrawingTest;

}  // namespace

TEST(Footprint, HoldsAllThatShowsAndLittleElse) {
    const struct {
        std::string name;
        Image image;
        // The largest share of the picture the footprint may take; 0 means that it must be empty.
        // The needle's ink spans 8 by 47 of 128 by 128 pixels, 0.023 of the area, so 0.04 leaves
        // room for its soft border.
        float mostArea;
    } cases[] = {
        {"needle", rasterised(needle, 128), 0.04f},
        {"disc", rasterised(disc, 64), 0.97f},
        {"panel", rasterised(panel, 120), 1},
        {"solid", Image(8, 8, colors::white), 1},
        {"clear", Image(8, 8), 0},
    };
    for (const auto& [name, image, mostArea] : cases) {
        SCOPED_TRACE(name);
        const Rect footprint = footprintOf(image);
        EXPECT_TRUE(holdsAllThatShows(footprint, image));
        EXPECT_LE(footprint.width * footprint.height, mostArea + 1e-5f);
        EXPECT_EQ(footprint.empty(), mostArea == 0);
    }
    EXPECT_EQ(footprintOf(Image(8, 8, colors::white)), (Rect{0, 0, 1, 1}));
}

// Drawn as their footprints, drawings look as they do drawn whole from the same pixels.
TEST_F(PictureFootprint, APictureIsDrawnOnlyWhereItShowsAndLooksTheSame) {
    const auto drawPictures = [](bool asDrawings, Painter& painter) {
        const auto picture = [&](const Drawing& drawing, int width) {
            return asDrawings ? Picture::fromSvg(drawing.svg)
                              : Picture(share(rasterised(drawing, width),
                                              {.repeats = false, .mipmaps = false}));
        };
        painter.picture({20, 20, 256, 256}, picture(needle, 256));
        painter.picture({300, 20, 128, 128}, picture(disc, 128));
        // Has to stay alive while the next picture is drawn, as the rotation ends with it.
        const auto turned = painter.rotated(30, {600, 200});
        // Shows the right three quarters: 0.75 of 200 pixels is the 150 it is drawn at, so no
        // scaling blurs the comparison.
        painter.picture({500, 100, 150, 200}, picture(needle, 200), {0.25f, 0, 0.75f, 1});
    };
    const auto drawn = [&](bool asDrawings) {
        Object& drawer = createObject("Drawer");
        drawer.add<Drawer>([&](Painter& painter) { drawPictures(asDrawings, painter); });
        runFrames(1);
        const OverlayList overlay = userInterface().overlay();
        graphics().render(overlay);
        drawer.destroy();
        runFrames(1);
        return std::pair(graphics().screenshot(), coveredArea(overlay.mesh()));
    };
    const auto [whole, wholeArea] = drawn(false);
    const auto [shown, shownArea] = drawn(true);
    EXPECT_NEAR(wholeArea, 256 * 256 + 128 * 128 + 150 * 200, 1);
    EXPECT_LT(shownArea, wholeArea / 4);
    int differing = 0;
    for (int y = 0; y < whole.height(); ++y)
        for (int x = 0; x < whole.width(); ++x) {
            const Vec3 difference = abs(rgbOf(whole.at(x, y)) - rgbOf(shown.at(x, y)));
            // A channel may differ by 2 steps of 255 but not by 3.
            differing += std::max({difference.r, difference.g, difference.b}) > 2.5f / 255;
        }
    EXPECT_EQ(differing, 0);
    // The needle's middle is at 20 + 256 / 2 = 148 across, and its ink runs from 54 to 148 down.
    EXPECT_THAT(shown.at(148, 100), looksLike(Color::hex(0xff5544)));
    EXPECT_THAT(shown.at(364, 84), looksLike(Color::hex(0x44aaff)));
}

// Beyond its edges a picture shows its edge pixels drawn out, as a map scrolled to its end does.
TEST_F(PictureFootprint, APartBeyondThePictureIsDrawnWhole) {
    createObject("Drawer").add<Drawer>([](Painter& painter) {
        // The part begins at the picture's middle and is a full picture wide, so it reaches to
        // 1.5; cutting it to the footprint would lose the drawn-out edge.
        painter.picture({0, 0, 100, 100}, Picture::fromSvg(disc.svg), {0.5f, 0.5f, 1, 1});
    });
    runFrames(1);
    EXPECT_FLOAT_EQ(coveredArea(userInterface().overlay().mesh()), 100 * 100);
}
