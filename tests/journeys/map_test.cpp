// What a map does to the helicopter that flies over it.
#include "content/maps/map.h"

#include "engine/audio/sound_source.h"
#include "engine/scene/clock.h"
#include "game/core/pads/start_mission.h"
#include "game/interface/manage_gui.h"
#include "game/interface/map/map_gui.h"
#include "tests/journeys/flying_journey.h"

namespace {

using namespace content;

class OverTheCoast : public FlyingJourney {
protected:
    // The helicopter is made the player's own before the flight begins, so that the flight is
    // flown with it.
    OverTheCoast() {
        ownHelicopter(12);
        tools::enterFreeFlight(driver);
    }
};

TEST_F(OverTheCoast, EveryEdgeShowsItselfAndHoldsTheFastestHelicopter) {
    // Guards the premise of the test: the edge has to hold a helicopter with this top speed.
    ASSERT_EQ(helicopter().FORWARD_MAXSPEED, 50);
    driver.run(2);
    EXPECT_FALSE(findObject("Boundary"));
    for (const float heading : {0, 90, 180, 270}) {
        // Starts 1150 out from the origin, facing outwards. At a speed of 50 the remaining 180 to
        // the limit of 1330 take under 4 s, so 20 s are ample to break through an edge that does
        // not hold.
        driver.place(directionOfHeading(heading) * 1150.0f + worldUp * 500.0f, heading);
        driver.holdAxis(Axis::vertical, 1);
        EXPECT_TRUE(driver.runUntil([] { return bool(findObject("Boundary")); }, 10)) << heading;
        EXPECT_FALSE(driver.runUntil([] { return length(flat(position())) > 1330; }, 20))
            << heading;
    }
}

// Pads a hundred metres apart lie closer on the whole map than their markers are wide.
TEST_F(OverTheCoast, TheWholeMapShowsEachPadsMarkerByItsPadAndClearOfTheOthers) {
    const game::MapGui& map = *findOn<game::ManageGUI>("GuiControl")->myMap;
    const auto& pads = map.pads();
    ASSERT_EQ(pads.size(), 20);
    // Widens a marker to the room it takes up with its stars: a side of 10 gives a box 18 wide and
    // 12 high, its centre shifted by 1 in y. The slight shrinking lets neighbours touch without
    // counting as an overlap.
    const auto withStars = [&](std::size_t pad) {
        const Rect marker = map.markerOf(pad);
        const float side = marker.width;
        return Rect::around(marker.centre() + Vec2(0, 0.1f * side), Vec2(1.8f, 1.2f) * side)
            .grown(-0.01f);
    };
    for (std::size_t one = 0; one < pads.size(); ++one) {
        const Vec3 at = pads[one]->object().position();
        const Vec2 place =
            map.rectMap.origin() + Vec2(map.ProjectionMap(at.x), map.ProjectionMap(-at.z));
        // The marker need not sit exactly on its pad, but must stay within one and a half of its
        // own widths.
        EXPECT_LT(distance(map.markerOf(one).centre(), place), 1.5f * map.markerOf(one).width)
            << pads[one]->nbMission;
        // Starting after the first pad compares each pair once: 190 pairs for 20 pads.
        for (std::size_t other = one + 1; other < pads.size(); ++other) {
            EXPECT_TRUE(withStars(one).within(withStars(other)).empty())
                << pads[one]->nbMission << " and " << pads[other]->nbMission;
        }
    }
}

TEST_F(OverTheCoast, BirdsongFadesWithDistanceFromTheLandingSpotAndStopsInAPause) {
    const Ref<SoundSource> birds = findOn<SoundSource>("Birdsong");
    driver.run(1);
    const Vec3 spot = findObject("Birdsong")->position();
    for (const auto& [height, volume] : {std::pair{30.0f, 0.5f}, {70.0f, 0.0f}, {30.0f, 0.0f}}) {
        driver.place(spot + worldUp * height, 0);
        driver.run(0.1);
        EXPECT_NEAR(birds->volume, volume, 0.03f);
    }
    tools::landOnPad(driver, 4);
    driver.run(0.1);
    EXPECT_GT(birds->volume, 0.9f);
    // A stopped game clock is the pause here; the song must fall quite silent, though the
    // helicopter still stands beside it.
    gameClock().timeScale = 0;
    driver.run(0.1);
    EXPECT_EQ(birds->volume, 0);
}

}  // namespace
