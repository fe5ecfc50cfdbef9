/*
 * Checks that an atlas puts small images on a shared page, in places of their own with their edge
 * pixels carried on around them, and turns down an image that is too large or comes when it is
 * full.
 */
#include "engine/ui/picture_atlas.h"

#include <gmock/gmock.h>

using namespace engine;

TEST(PictureAtlas, SmallPicturesShareAPageAndKeepTheirEdgesAroundThem) {
    PictureAtlas atlas;
    const Image red(20, 10, colors::red), blue(30, 30, colors::blue);
    const PlacedPicture first = atlas.place(red).value();
    const PlacedPicture second = atlas.place(blue).value();
    EXPECT_EQ(first.texture, second.texture);
    EXPECT_TRUE(first.uv.within(second.uv).empty());

    const Image& page = first.texture->image();
    // Fractions outside 0 to 1 reach into the border: for the 20 by 10 picture, -0.04 is 0.8
    // pixels left of it and 1.05 is half a pixel below.
    const auto pixelAt = [&](const PlacedPicture& placed, Vec2 fraction) {
        const Vec2 at = glm::floor(placed.uv.at(fraction) * page.size());
        return page.at(static_cast<int>(at.x), static_cast<int>(at.y));
    };
    EXPECT_FLOAT_EQ(first.uv.width * page.width(), 20);
    EXPECT_EQ(pixelAt(first, {0.5f, 0.5f}), colors::red);
    EXPECT_EQ(pixelAt(second, {0.99f, 0.99f}), colors::blue);
    // Just outside a picture, a filter still finds its edge.
    EXPECT_EQ(pixelAt(first, {-0.04f, 1.05f}), colors::red);
}

TEST(PictureAtlas, LargePicturesAndAFullAtlasAreLeftToTexturesOfTheirOwn) {
    PictureAtlas atlas;
    EXPECT_FALSE(atlas.place(Image(400, 20)));
    // The limit of 1000 ends the loop even for an atlas that never fills up.
    int placed = 0;
    while (atlas.place(Image(150, 150)) && placed < 1000) ++placed;
    EXPECT_GT(placed, 8);
    EXPECT_LT(placed, 1000);
}
