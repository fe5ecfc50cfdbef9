// The quality levels that the bench and the gallery switch between in one flight.
#include "driver/qualities.h"

#include "driver/routes.h"
#include "engine/render/camera.h"
#include "engine/storage/preferences.h"
#include "game/core/state/layers.h"
#include "tests/journeys/journey.h"

namespace {

using namespace engine;
using Reach = std::pair<float, float>;

using Levels = Journey;

Reach propsReach() {
    const Ref<Camera> camera = findMainCamera();
    return {camera->reachOn(game::layers::smallProps), camera->reachOn(game::layers::largeProps)};
}

// The game takes the props' reach from the level in force when a map is made.
TEST_F(Levels, OneAppliedInFlightShowsThePropsAsFarAsAMapMadeAtIt) {
    std::vector<Reach> made, applied;
    for (const tools::Quality& quality : tools::qualities) {
        preferences().setInteger("quality", quality.level);
        driver.restart();
        tools::enterFreeFlight(driver);
        made.push_back(propsReach());
    }
    for (const tools::Quality& quality : tools::qualities) {
        quality.apply();
        applied.push_back(propsReach());
    }
    EXPECT_NE(made.front(), made.back());
    EXPECT_EQ(applied, made);
}

}  // namespace
