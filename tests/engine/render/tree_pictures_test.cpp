#include "engine/render/terrain/tree_pictures.h"

#include <gmock/gmock.h>

using namespace engine;

namespace {

// A crown like a spinning top on a short trunk: wide low down, narrow at its tip.
SharedMesh spinningTop() {
    Mesh mesh;
    const std::uint32_t tip = mesh.addVertex({.position = {0, 6, 0}});
    const std::uint32_t foot = mesh.addVertex({.position = {0, 0, 0}});
    constexpr int sides = 8;
    for (int side = 0; side < sides; ++side) {
        const float angle = glm::two_pi<float>() * static_cast<float>(side) / sides;
        mesh.addVertex({.position = {2 * std::cos(angle), 2, 2 * std::sin(angle)}});
    }
    for (std::uint32_t side = 0; side < sides; ++side) {
        const std::uint32_t here = 2 + side, next = 2 + (side + 1) % sides;
        mesh.addTriangle(tip, next, here);
        mesh.addTriangle(foot, here, next);
    }
    return share(std::move(mesh));
}

// Where the covered texels of a shot fall on its card: across from 0 to 1, and down from its top.
struct Cover {
    Vec2 low{1}, high{0};
    bool outsideTheCut = false;
};

Cover coverOf(const TreePictures& pictures, const TreePictures::Shot& shot) {
    const Image& image = pictures.colors()->image();
    const Vec2 texel = 1.0f / Vec2(image.width(), image.height());
    const glm::ivec2 first = glm::floor(shot.uv.origin() / texel) - 8.0f;
    const glm::ivec2 last = glm::ceil(shot.uv.farCorner() / texel) + 8.0f;
    Cover cover;
    for (int y = std::max(first.y, 0); y < std::min(last.y, image.height()); ++y)
        for (int x = std::max(first.x, 0); x < std::min(last.x, image.width()); ++x) {
            if (image.pixel(x, y).a < 128) continue;
            const Vec2 onCard = ((Vec2(x, y) + 0.5f) * texel - shot.uv.origin()) / shot.uv.size();
            cover.low = glm::min(cover.low, onCard);
            cover.high = glm::max(cover.high, onCard);
            const float widthThere = 1 - (1 - shot.topWidth) * (1 - onCard.y);
            const float halfTexel = texel.x / shot.uv.width;
            if (std::abs(onCard.x * 2 - 1) > widthThere + 2 * halfTexel) cover.outsideTheCut = true;
        }
    return cover;
}

// The far trees' cards cost by their pixels, so each holds its picture whole and little more.
TEST(TreePictures, EachCardHoldsItsTreeWholeAndHardlyMore) {
    const SharedMesh kind = spinningTop();
    const TreePictures pictures(std::span(&kind, 1));
    for (const float fall : {0.05f, 0.3f, 0.6f, 0.95f}) {
        SCOPED_TRACE(fall);
        const TreePictures::Shot& shot = pictures.shot(0, fall);
        const Cover cover = coverOf(pictures, shot);
        constexpr float slack = 0.02f;  // the margin was 0.037 of a card
        EXPECT_GT(cover.low.x, -slack);
        EXPECT_GT(cover.low.y, -slack);
        EXPECT_LT(cover.high.x, 1 + slack);
        EXPECT_LT(cover.high.y, 1 + slack);
        EXPECT_LT(cover.low.x, slack);
        EXPECT_LT(cover.low.y, slack);
        EXPECT_GT(cover.high.x, 1 - slack);
        EXPECT_GT(cover.high.y, 1 - slack);
        EXPECT_FALSE(cover.outsideTheCut);
        // Seen from the side, the model is 4 m wide and 6 m tall.
        if (fall < 0.1f) {
            EXPECT_NEAR(shot.halfSize.x * 2, 4, 0.1f);
        }
    }
}

}  // namespace
