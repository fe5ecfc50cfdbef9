#include "engine/ui/picture.h"

#include <gmock/gmock.h>

using namespace engine;

namespace {

Picture square(int side) {
    const std::string size = std::to_string(side);
    return Picture::fromSvg("<svg width=\"" + size + "\" height=\"" + size + "\"><rect width=\"" +
                            size + "\" height=\"" + size + "\"/></svg>");
}

}  // namespace

// A drawing never changes once its pixels are made, so those of a large one need live only in the
// renderer. A small one may share a page of the atlas, which others are added to later.
TEST(Drawings, OnlyALargeOnesPixelsAreLeftToTheRenderer) {
    const struct {
        int side;
        bool isLeft;
    } cases[] = {{20, false}, {200, false}, {400, true}};
    for (const auto& [side, isLeft] : cases) {
        SCOPED_TRACE(side);
        const Picture picture = square(side);
        EXPECT_EQ(picture.texture()->isLeftToRenderer(), isLeft);
        EXPECT_EQ(picture.placed().texture->isLeftToRenderer(), isLeft);
        EXPECT_FALSE(picture.texture()->image().empty());
    }
}
