/*
 * Checks that overlapping boxes of one size are moved until none covers another, with each kept
 * near its place. The same properties are tested on several crowds, then the direction in which
 * two boxes part.
 */
#include "engine/ui/spread_apart.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

constexpr Vec2 size{18, 12};

// Boxes that just touch do not overlap; the 1e-3 allows for rounding.
bool overlap(Vec2 one, Vec2 other) {
    const Vec2 apart = glm::abs(other - one);
    return apart.x < size.x - 1e-3f && apart.y < size.y - 1e-3f;
}

struct Crowd {
    const char* what;
    std::vector<Vec2> centres;
    float mostMoved;  // no box moves further than this
};

class SpreadApart : public testing::TestWithParam<Crowd> {};

TEST_P(SpreadApart, LeavesNoBoxOverAnotherAndEachNearItsPlace) {
    const std::vector<Vec2>& before = GetParam().centres;
    const std::vector<Vec2> after = spreadApart(before, size);
    ASSERT_EQ(after.size(), before.size());
    for (std::size_t one = 0; one < after.size(); ++one) {
        EXPECT_LE(distance(after[one], before[one]), GetParam().mostMoved) << one;
        for (std::size_t other = one + 1; other < after.size(); ++other)
            EXPECT_FALSE(overlap(after[one], after[other])) << one << " and " << other;
    }
}

// Two boxes share their overlap: 10 apart across lacks 8 of 18, so 4 each. The row of five must
// stretch from 36 to 72 about its middle, which moves its ends by 18. Boxes that already touch
// must stay put, hence the 0.
INSTANTIATE_TEST_SUITE_P(
    , SpreadApart,
    testing::Values(Crowd{"apart", {{0, 0}, {18, 0}, {0, 12}, {100, 100}}, 0},
                    Crowd{"on one place", {{5, 5}, {5, 5}}, 9.01f},
                    Crowd{"side by side", {{0, 0}, {10, 1}}, 4.01f},
                    Crowd{"one above another", {{0, 0}, {2, 8}}, 2.01f},
                    Crowd{
                        "a town of six", {{0, 0}, {4, 3}, {-5, 2}, {8, -6}, {1, 9}, {-3, -7}}, 24},
                    Crowd{"a row", {{0, 0}, {9, 0}, {18, 0}, {27, 0}, {36, 0}}, 18.01f}),
    [](const auto& info) {
        std::string name = info.param.what;
        // GoogleTest allows no spaces in a test's name.
        std::erase(name, ' ');
        return name;
    });

TEST(SpreadApartAlone, PartsTwoAlongTheAxisWhereTheyOverlapLess) {
    // The overlap is 18 - 10 = 8 across and 12 - 1 = 11 down, so this pair parts across. The
    // second pair overlaps by 16 and 4, so it parts down.
    const std::vector<Vec2> sideBySide = spreadApart({{0, 0}, {10, 1}}, size);
    EXPECT_FLOAT_EQ(sideBySide[1].x - sideBySide[0].x, size.x);
    EXPECT_FLOAT_EQ(sideBySide[1].y - sideBySide[0].y, 1);
    const std::vector<Vec2> stacked = spreadApart({{0, 0}, {2, 8}}, size);
    EXPECT_FLOAT_EQ(stacked[1].y - stacked[0].y, size.y);
    EXPECT_FLOAT_EQ(stacked[1].x - stacked[0].x, 2);
}

}  // namespace
