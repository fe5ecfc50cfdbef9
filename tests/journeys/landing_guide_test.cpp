// The hoop that shows a player coming in to land where the pad's rim lies at the helicopter's
// height.
#include "content/missions/kit/landing_guide.h"

#include "content/maps/coast/coast.h"
#include "tests/journeys/flying_journey.h"

namespace {

using namespace engine;
using namespace tools;

struct Approach {
    const char* where;
    Vec3 offset;  // from the pad's middle
    bool shown, over;
};

class LandingGuides : public FlyingJourney, public testing::WithParamInterface<Approach> {};

// Both lookups are dereferenced unchecked, so the mission must have a pad in the scene that
// carries a guide.
const content::LandingGuide& guideOf(int mission) {
    return *findObject("Pad" + std::to_string(mission))->get<content::LandingGuide>();
}

// Checks what the guide reports and also whether its hoop object is really active, since either
// could be wrong without the other.
TEST_P(LandingGuides, ShowTheRimAroundTheHelicopterAndTurnWhenItIsOverThePad) {
    constexpr int mission = 17;
    enterFreeFlight(driver);
    const Vec3 pad = content::coast::map().padOf(mission).position;
    driver.place(pad + GetParam().offset, 0);
    driver.run(0.3);
    const content::LandingGuide& guide = guideOf(mission);
    EXPECT_EQ(guide.isShown(), GetParam().shown);
    EXPECT_EQ(guide.isOver(), GetParam().over);
    const Ref<Object> hoop = findObject("Pad" + std::to_string(mission))->findChild("LandingGuide");
    ASSERT_TRUE(hoop);
    EXPECT_EQ(hoop->isActiveInScene(), GetParam().shown);
    // A hidden hoop's height is of no interest; a shown one must be level with the helicopter to
    // half a metre.
    if (GetParam().shown) {
        EXPECT_NEAR(hoop->position().y, position().y, 0.5f);
    }
}

// The rows bracket the limits: at 12 m up, 6.5 m aside still shows the hoop but no longer counts
// as over the pad, 55 m back still shows it and 100 m does not. At 90 m up it is hidden even over
// the middle.
INSTANTIATE_TEST_SUITE_P(, LandingGuides,
                         testing::Values(Approach{"over the middle", {0, 12, 0}, true, true},
                                         Approach{"over the rim", {6.5f, 12, 0}, true, false},
                                         Approach{
                                             "where it looks under", {0, 12, -55}, true, false},
                                         Approach{"far off", {0, 12, -100}, false, false},
                                         Approach{"high above", {0, 90, 0}, false, false}),
                         [](const auto& info) {
                             // GoogleTest allows no spaces in test names, so "over the rim"
                             // becomes "overtherim".
                             std::string name = info.param.where;
                             std::erase(name, ' ');
                             return name;
                         });

// The guide belongs to the approach: once landed on the same pad, it must be off again.
TEST_F(FlyingJourney, LeavesTheLandingGuideOffOnceTheHelicopterIsDown) {
    enterFreeFlight(driver);
    landOnPad(driver, 17);
    EXPECT_FALSE(guideOf(17).isShown());
}

}  // namespace
