#include "engine/render/terrain/ground_budget.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// However busy the view, the ground stays close to its shape.
constexpr float mostScale = 4;

}  // namespace

void GroundBudget::record(std::size_t triangles, std::size_t most) {
    if (most == 0) {
        scale_ = 1;
        return;
    }
    const float overBudget = static_cast<float>(triangles) / static_cast<float>(most);
    scale_ = std::clamp(scale_ * std::sqrt(overBudget), 1.0f, mostScale);
}

}  // namespace engine
