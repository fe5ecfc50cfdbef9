#include "engine/ui/spread_apart.h"

#include <algorithm>

namespace engine {
namespace {

// Each round parts every overlapping pair; a crowd settles in a few, and this ends a ring of
// labels that would otherwise push one another round for ever.
constexpr int mostRounds = 64;

// Moves a pair apart by their overlap, shared between them, along the axis where it is smaller.
// Returns whether they overlapped.
bool part(Vec2& first, Vec2& second, Vec2 size) {
    const Vec2 apart = second - first;
    const Vec2 overlap = size - glm::abs(apart);
    if (overlap.x <= 0 || overlap.y <= 0) return false;
    const int axis = overlap.x <= overlap.y ? 0 : 1;
    const float away = apart[axis] < 0 ? -1.0f : 1.0f;
    first[axis] -= away * overlap[axis] / 2;
    second[axis] += away * overlap[axis] / 2;
    return true;
}

}  // namespace

std::vector<Vec2> spreadApart(std::vector<Vec2> centres, Vec2 size) {
    for (int round = 0; round < mostRounds; ++round) {
        bool moved = false;
        for (std::size_t one = 0; one < centres.size(); ++one) {
            for (std::size_t other = one + 1; other < centres.size(); ++other)
                moved |= part(centres[one], centres[other], size);
        }
        if (!moved) break;
    }
    return centres;
}

}  // namespace engine
