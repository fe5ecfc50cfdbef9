/*
 * Takes pictures through PNG, SVG and shrinking and compares the pixels that come out with values
 * worked out by hand. Damaged input must give an empty result and a failed write must return
 * false, without ending the program.
 */
#include "engine/render/image.h"

#include <cstdio>
#include <thread>

#include <gmock/gmock.h>

#include "engine/storage/asset_files.h"

using namespace engine;

namespace {

TEST(Image, SurvivesAPngFileButNotADamagedOne) {
    const Image image = Image::painted(5, 3, [](Vec2 at) { return Color{at.x, at.y, 1, at.x}; });
    const std::string path = testing::TempDir() + "verandel_image_test.png";
    ASSERT_TRUE(image.writePng(path));
    const std::string bytes = readFile(path).value();
    // The bytes are already in memory, so the file goes before the checks and none is left behind
    // if one fails.
    std::remove(path.c_str());

    EXPECT_EQ(Image::decode(bytes), image);
    for (const std::string& bad :
         {bytes.substr(0, bytes.size() / 2), std::string(), std::string("<html>")})
        EXPECT_FALSE(Image::decode(bad));
    // Pictures from outside are decoded on threads of their own, which a failure must not outlive.
    std::thread([&] { EXPECT_FALSE(Image::decode(bytes.substr(0, bytes.size() / 2))); }).join();
    EXPECT_FALSE(image.writePng(path + "/no/such/folder.png"));
}

TEST(Image, RasterisesSvgAtAnySizeWithoutADarkFringe) {
    const auto image = Image::fromSvg(
        R"(<svg width="20" height="10"><rect width="10" height="10" fill="#ff0000"/></svg>)", 200);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->size(), Vec2(200, 100));
    // At a width of 200 the drawing is ten times its size, so the red rectangle ends at x = 100.
    // Beyond it the pixels are transparent but still red, so smoothing across the edge mixes in no
    // black.
    EXPECT_EQ(image->at(98, 50), colors::red);
    EXPECT_EQ(image->at(150, 50), colors::red.withAlpha(0));
}

TEST(Image, ShrinksByAveragingSquaresAndKeepsAPartialOneAtTheEdge) {
    Image image(5, 2, colors::black);
    for (const glm::ivec2 white : {glm::ivec2{0, 0}, {1, 1}, {4, 0}})
        image.set(white.x, white.y, colors::white);
    const Image small = image.shrunk(2);
    // Five columns halved round up to three, the last made from column 4 alone.
    ASSERT_EQ(small.size(), Vec2(3, 1));
    // Two white of four average 127.5, which rounds to 128.
    EXPECT_EQ(small.pixel(0, 0), (Pixel{128, 128, 128, 255}));  // two of four
    EXPECT_EQ(small.pixel(1, 0), Pixel::of(colors::black));
    EXPECT_EQ(small.pixel(2, 0), (Pixel{128, 128, 128, 255}));  // one of the two at the edge
}

}  // namespace
