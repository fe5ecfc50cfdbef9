/*
 * Plays missions from launch to result and checks what each step leaves behind: the step the game
 * is in, the stars banked, the helicopter's place and what survives a restart. Some tests fly or
 * steer for real, while others call the manager directly to reach a win, a loss or refuelling
 * without the flight. Progress is read from the global Config and from stored preferences, so the
 * order of setting a value, restarting and entering the map matters throughout.
 */
#include "content/maps/coast/coast.h"
#include "content/models/kit/solids.h"
#include "content/scenes/start_pads.h"
#include "engine/physics/collider.h"
#include "engine/render/atmosphere.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_view.h"
#include "game/core/course/course_triggers.h"
#include "game/core/course/tutorial.h"
#include "game/core/state/layers.h"
#include "game/core/state/progress.h"
#include "game/interface/texts/write.h"
#include "tests/journeys/flying_journey.h"

namespace {

using namespace engine;
using namespace game;
using namespace tools;

// The place where the ring course, mission 4, puts the helicopter back, adjusted to how it stands
// at rest so that it can be compared with a landed position.
Vec3 respawnOfRingCourse() {
    return content::atRest(content::respawnPlace(content::coast::map(), 4));
}

using NewPlayer = FlyingJourney;

TEST_F(NewPlayer, WinsTheTutorialAndTheRingCourseAndKeepsBothAfterARestart) {
    // A fatal failure inside a called function leaves just that function; the wrapper ends this
    // test as well.
    ASSERT_NO_FATAL_FAILURE(winTutorialAndRingCourse());
    driver.restart();
    enterMap(driver);
    EXPECT_TRUE(isInFreeFlight()) << "the tutorial is only forced once";
    // Three stars each for the tutorial and the ring course. Ratings are kept at the mission's
    // number less one, so mission 4 is the fourth entry.
    EXPECT_EQ(Config::STARS, 6);
    EXPECT_THAT(std::vector(manager().tabStar.begin(), manager().tabStar.begin() + 5),
                testing::ElementsAre(3, 0, 0, 3, 0));
    EXPECT_THAT(position(), isNear(respawnOfRingCourse(), 1));
}

TEST_F(NewPlayer, WhoTouchesNothingIsTakenThroughTheLessonsAndLeftHovering) {
    enterMap(driver);
    const Tutorial& lessons = missionScript<Tutorial>();
    EXPECT_FALSE(findObject("LeftPad"));
    driver.tap({600, 300});
    driver.tap({600, 300});
    EXPECT_EQ(lessons.Step, Tutorial::looking);

    ASSERT_TRUE(driver.runUntil([&] { return lessons.Step == Tutorial::climbing; }, 15));
    // With no input the climbing lesson must wait nearly 12 s before it moves on, yet the whole
    // tutorial has to end by itself within the 50 s after that.
    driver.run(11.9);
    EXPECT_EQ(lessons.Step, Tutorial::climbing);
    ASSERT_TRUE(driver.runUntil([&] { return !lessons.isActive; }, 50));
    driver.run(3);
    // The player gets a helicopter in the air, not one that drops when the lessons let go, and the
    // pads missing during the lessons are now there.
    EXPECT_GT(helicopter().GroundDistance, 8);
    EXPECT_TRUE(findObject("LeftPad") && findObject("RightPad") && findObject("CenterPad"));
}

TEST_F(NewPlayer, SeesTheLessonsHandOnlyWhileThePlayGoesOn) {
    enterMap(driver);
    driver.tap({600, 300});
    driver.tap({600, 300});
    driver.run(1);
    ASSERT_TRUE(findObject("Hand"));
    driver.press(Button::back);
    driver.run(0.5);
    EXPECT_FALSE(findObject("Hand")) << "it would point at the pause's buttons";
    driver.press(Button::back);
    // A single frame has to be enough to bring the hand back.
    driver.runFrames(1);
    EXPECT_TRUE(findObject("Hand"));
}

TEST_F(NewPlayer, BanksABonusStarOnlyOnce) {
    const Vec3 star = content::coast::map().bonusStars[7].position;
    // The first launch finds the star and banks 3; the second flies to the same place and must
    // change neither the bank nor the count. The game is killed right after the catch, so the star
    // has to be stored by then.
    for (int launch = 0; launch < 2; ++launch) {
        enterFreeFlight(driver);
        driver.place(star, 0);
        driver.run(0.2);
        EXPECT_EQ(showsText("(1 / 10)"), launch == 0);
        EXPECT_EQ(Config::STARS, 3);
        EXPECT_EQ(foundStarCount(1), 1);
        driver.killAndRestart();
    }
}

// A solid wall, as seen as a building's.
void raiseWall(Pose pose) {
    Object& wall = createObject("Wall", pose);
    wall.layer = layers::structure;
    // The mesh and the collider share one size, so the wall is solid exactly where it is seen.
    constexpr Vec3 size{12, 12, 1};
    wall.add<MeshView>(std::make_shared<Mesh>(content::box(size)), makeMaterial());
    wall.add<Collider>({.shape = BoxShape{size}});
}

// Steered into from behind, a star goes behind the helicopter itself, and shows through it; yet
// not through a building.
TEST_F(NewPlayer, SeesABonusStarThroughTheHelicopterButNotThroughAWall) {
    const Vec3 star = content::coast::map().bonusStars[6].position;
    enterFreeFlight(driver);
    // Starts 20 behind the star and 6 above it, and leaves the camera time to settle before
    // anything is measured.
    driver.place(star + Vec3(0, 6, -20), 0);
    driver.run(1.5);
    const auto& stars = findObject("MainStars")->children();
    // The star's object is picked out by its position. The result is dereferenced unchecked, so
    // one must stand within 0.1 of the place on the map.
    Object& shown = **std::ranges::find_if(
        stars, [&](const Object* one) { return distance(one->position(), star) < 0.1f; });
    // Photographs the scene with the star and without it, and returns how far the colour around
    // its place differs. Just the star is toggled between the two pictures, so the difference is
    // its doing, and it is left active for the next call. A change of 0.1 in each of the three
    // channels gives about 0.17, which passes the first check.
    const auto changeByTheStar = [&] {
        const Vec3 onScreen = findMainCamera()->toScreen(star);
        const auto starColor = [&] {
            Vec3 sum(0);
            const Image picture = driver.shoot().picture;
            // Averages a square of 9 by 9 pixels, hence the 81, so that no single pixel decides.
            for (int dx = -4; dx <= 4; ++dx) {
                for (int dy = -4; dy <= 4; ++dy) {
                    // Screen heights count from the bottom and picture rows from the top: in a
                    // picture 480 high, a height of 100 is row 379.
                    sum += rgbOf(picture.at(int(onScreen.x) + dx,
                                            picture.height() - 1 - int(onScreen.y) + dy));
                }
            }
            return sum / 81.0f;
        };
        const Vec3 withStar = starColor();
        shown.setActive(false);
        const Vec3 without = starColor();
        shown.setActive(true);
        return length(withStar - without);
    };
    EXPECT_GT(changeByTheStar(), 0.15f);

    const Vec3 eye = findMainCamera()->object().position();
    // A fifth of the way from the star to the camera and turned to face along that line, so the
    // wall covers the star in the picture.
    raiseWall({.position = lerp(star, eye, 0.2f), .rotation = facing(star - eye)});
    driver.run(0.5);
    EXPECT_LT(changeByTheStar(), 0.01f);
}

TEST_F(NewPlayer, WithUnusableStoredValuesGetsTheDefaults) {
    // The value 13 lies outside what these settings accept, for instance beyond the twelve
    // helicopters, so each must fall back to its default.
    for (const char* key : {"car", "quality", "pad"}) preferences().setInteger(key, 13);
    preferences().setInteger("stars", -5);
    preferences().setInteger("tutorial", 0);
    preferences().setNumber("color-g", 7);
    // A stored height far below the ground must not be used; the helicopter is expected at the
    // map's start instead.
    preferences().setNumber("lastposy1", -4000);
    driver.restart();
    enterMap(driver);
    EXPECT_EQ(std::tuple(Config::CAR, Config::Quality, Config::PadMode, Config::STARS),
              std::tuple(1, 1, 0, 0));
    EXPECT_EQ(Config::COLORCAR, (Color{0.4862745f, 0, 0, 1}));
    EXPECT_THAT(position(), isNear(content::atRest(content::coast::places::start), 0.5f));
}

class RingCourse : public FlyingJourney {
protected:
    // Every test of this fixture begins with mission 4 launched and one frame already played.
    RingCourse() {
        enterFreeFlight(driver);
        startMission(driver, 4);
        driver.runFrames(1);
    }

    // Sets the stars by hand before the win is declared, so a rating can be tested without flying
    // for it, then runs past the second or so that follows a win.
    void winWith(int stars) {
        Config::winNbStar = stars;
        manager().WinMission();
        driver.run(1.1);
    }
};

TEST_F(RingCourse, TakesAStarForATouchedRim) {
    const Object& ring = missionScript<CheckMain>().firstCheck->object();
    // Aims 8 units to the side of the first ring's middle to brush its rim. The rest of the course
    // is flown as usual, so the one star lost is down to that touch.
    Pilot(driver, 10).fly([&](Pilot& pilot) {
        pilot.flyThrough(ring.position() + ring.right() * 8.0f, 39);
    });
    flyMission(driver);
    EXPECT_EQ(Config::Step, Config::stepWinMission);
    EXPECT_EQ(Config::winNbStar, 2) << Config::winScore;
}

TEST_F(RingCourse, BanksOnlyWhatBeatsTheBestRating) {
    // A first result of 2 banks 2, a following 3 adds just the one star that beats it, and a final
    // 1 leaves the bank at 3.
    for (const auto& [stars, bank] : {std::pair(2, 2), {3, 3}, {1, 3}}) {
        winWith(stars);
        EXPECT_EQ(Config::STARS, bank);
        driver.click("onClickRetryMission");
        clickWhenShown(driver, "onClickLaunchMission");
    }
    EXPECT_EQ(bestRating(4), 3);
}

TEST_F(RingCourse, KeepsItsFirstResult) {
    // The loss comes first, so the win declared after it must change neither the step nor the
    // rating.
    manager().LostMission();
    winWith(3);
    EXPECT_EQ(Config::Step, Config::stepFinFailed);
    EXPECT_EQ(bestRating(4), 0);

    driver.click("onClickLostEndRetry");
    clickWhenShown(driver, "onClickLaunchMission");
    // The 3 set by hand above must not carry over into the new attempt.
    EXPECT_EQ(Config::winNbStar, 0);
    // Now the other way round: after a win, neither a late loss nor the back key may keep the
    // win's panel from opening.
    manager().WinMission();
    manager().LostMission();
    driver.press(Button::back);
    driver.run(1.1);
    EXPECT_TRUE(shows("onClickWinEndMission"));
}

TEST_F(RingCourse, LeavesNothingOfItsScriptsChangesBehind) {
    // The test itself makes changes of the kind a mission's script can make. The retry has to undo
    // the speed and the drag at once; the forced position is checked after the launch.
    helicopter().FORWARD_MAXSPEED = 15;
    helicopter().ForceDrag = 5;
    Config::ForcePositionCopter = {0, 500, 0};
    driver.press(Button::back);
    driver.click("onClick_RetryMission");
    EXPECT_EQ(helicopter().FORWARD_MAXSPEED, 39);
    EXPECT_EQ(helicopter().ForceDrag, 0);
    clickWhenShown(driver, "onClickLaunchMission");
    EXPECT_EQ(Config::ForcePositionCopter, Vec3(0));
}

TEST_F(RingCourse, AbortedInABriefingGoesBackToWhereThatWasOpened) {
    // This briefing is opened from a mission that was won in the air, so backing out of it must
    // leave the helicopter about where it was.
    winWith(1);
    driver.click("onClickRetryMission");
    const Vec3 inTheAir = position();
    driver.press(Button::back);
    driver.run(2);
    EXPECT_THAT(position(), isNear(inTheAir, 3));

    // This time the briefing is opened from the pause of a running mission, and backing out leads
    // to the course's respawn place.
    startMission(driver, 4);
    driver.press(Button::back);
    driver.click("onClick_RetryMission");
    driver.press(Button::back);
    driver.run(2);
    EXPECT_THAT(position(), isNear(respawnOfRingCourse(), 1));
}

TEST_F(RingCourse, ResumesWithItsSticksReleased) {
    driver.holdAxis(Axis::vertical, 1);
    driver.run(0.5);
    driver.press(Button::back);
    // The pause alone does not clear the stick. The test never lets go of the axis, so the zero
    // after resuming has to come from the game.
    ASSERT_EQ(helicopter().forceForward, 1);
    driver.press(Button::back);
    EXPECT_EQ(helicopter().forceForward, 0);
}

using Refuelling = FlyingJourney;

// Nothing in the game leads to refuelling, so the test asks the manager for it.
TEST_F(Refuelling, WarnsThenOpensItsPanelAndGoesBackToPlay) {
    enterFreeFlight(driver);
    manager().LoadingRefuel();
    // Two looks, at 1.7 s and 1.9 s, pin down the order: the warning stands alone at first, and
    // the panel opens between them.
    driver.run(1.7);
    EXPECT_EQ(Config::Step, Config::stepRefuel);
    EXPECT_TRUE(showsText("Time to refuel"));
    EXPECT_FALSE(findObject("Refuel"));
    driver.run(0.2);
    EXPECT_TRUE(findObject("Refuel"));
    EXPECT_FALSE(findObject("Briefing"));

    manager().onClickLoadingRefuelEnd();
    driver.run(0.5);
    EXPECT_FALSE(findObject("Refuel"));
    EXPECT_FALSE(showsText("Time to refuel"));
    // Play does not resume by itself after refuelling; it waits in this step until the player
    // gives the climb input below.
    EXPECT_EQ(Config::Step, Config::stepInGameButNotReady);
    driver.holdAxis(Axis::vertical2, 1);
    EXPECT_TRUE(driver.runUntil([] { return Config::Step == Config::stepInGame; }, 2));
    driver.releaseAxes();

    // Asks again and leaves at once, to check that the back key gets out to the menu during the
    // warning too.
    manager().LoadingRefuel();
    driver.press(Button::back);
    EXPECT_TRUE(driver.runUntil([&] { return driver.scene() == "Menu"; }, 5));
}

}  // namespace

// From behind, a star looks as near at 20 m as at 5, and the height runs on after the keys.
TEST_F(NewPlayer, TakesABonusStarThatTheHelicopterGrazes) {
    const auto& [id, star] = content::coast::map().bonusStars[7];
    // The rows come in pairs around the limit in each direction: 5.5 above is taken and 7.5 is
    // not, 6.5 below is taken and 8 is not, 8.5 to the side is taken and 11 is not.
    const struct {
        Vec3 offset;
        bool taken;
    } passes[] = {{worldUp * 5.5f, true},   {worldUp * -6.5f, true}, {worldUp * 7.5f, false},
                  {worldUp * -8.0f, false}, {{8.5f, 0, 0}, true},    {{11, 0, 0}, false}};
    for (const auto& [offset, taken] : passes) {
        // Stored progress outlives a restart, so both the count and this star's own mark are
        // cleared first; otherwise a star taken in one pass would still count as found in the
        // next.
        preferences().setInteger("findstars1", 0);
        preferences().setInteger("star-" + std::to_string(id), 0);
        driver.restart();
        enterFreeFlight(driver);
        driver.place(star + offset, 0);
        // Two frames are enough to notice the star and too few for the helicopter to drift far
        // from the offset under test.
        driver.runFrames(2);
        EXPECT_EQ(foundStarCount(1), taken ? 1 : 0) << testing::PrintToString(offset);
    }
}
