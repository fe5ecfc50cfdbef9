/*
 * Collects reset functions as variables are declared, and runs them in that order.
 */
#include "engine/process_wide.h"

#include <vector>

namespace engine {
namespace {

std::vector<std::function<void()>>& resets() {
    // Made on first use, so static initialisers in other files can already register.
    static std::vector<std::function<void()>> all;
    return all;
}

}  // namespace

void onEngineEnd(std::function<void()> reset) {
    resets().push_back(std::move(reset));
}

void resetProcessWideState() {
    // The list is kept, so that the next end resets everything again.
    for (const auto& reset : resets()) reset();
}

}  // namespace engine
