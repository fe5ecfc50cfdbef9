// The escorts, chases, searches and rocket missions, beyond simply winning them.
#include <cmath>
#include <set>

#include "content/maps/coast/coast.h"
#include "driver/pilot/hands.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/mesh_view.h"
#include "engine/scene/chance.h"
#include "engine/scene/clock.h"
#include "engine/scene/world.h"
#include "engine/ui/interface.h"
#include "engine/ui/widgets/canvas.h"
#include "game/ai/mission_cars/ai_main.h"
#include "game/ai/traffic/dump_away.h"
#include "game/core/pads/clignote.h"
#include "game/core/state/layers.h"
#include "game/helicopter/equipment/check_spotlight.h"
#include "game/helicopter/equipment/weapon_system.h"
#include "game/interface/localisation/zq_localization.h"
#include "game/interface/radar/radar_controller.h"
#include "game/interface/texts/write.h"
#include "game/missions/demolition/demolition_heli.h"
#include "game/missions/escort/boat_move.h"
#include "game/missions/escort/follow_car.h"
#include "game/missions/no_escape/no_escape_rocket.h"
#include "game/missions/pursuit/chase_mission.h"
#include "game/missions/pursuit/radar_mission.h"
#include "tests/journeys/flying_journey.h"

namespace {

using namespace engine;
using namespace game;
using namespace tools;

// Flies the missions that have something to follow, find or shoot, and checks what happens on
// aborts, retries, losses and idleness, and how the cars, the radar and the sights behave. The
// fixture enters free flight; the parameterised fixtures built on it also start the mission they
// are given. Tests then either hand control to the pilot or place the helicopter frame by frame
// above the beacon. Much of the outcome is read from static mission fields and from Config, which
// outlive a single attempt, so several tests start a mission more than once.
class Pursuit : public FlyingJourney {
protected:
    Pursuit() { enterFreeFlight(driver); }

    // The first control input, which sets everything going.
    void twitch() {
        driver.holdAxis(Axis::horizontal, 0.3f);
        driver.runFrames(2);
        driver.releaseAxes();
    }

    // Gives the mission up by way of the pause menu and ends in free flight, so a mission must be
    // started again afterwards. A failed ASSERT leaves only this helper, and the calling test goes
    // on.
    void abort() {
        driver.press(Button::back);
        clickWhenShown(driver, "onClick_Retry");
        driver.run(1);
        ASSERT_TRUE(isPlaying() && isInFreeFlight());
    }

    // Calls the handler directly instead of opening the pause menu, then launches the same mission
    // again without passing through free flight.
    void retry() {
        manager().onClickRetryMissionDuringMission();
        clickWhenShown(driver, "onClickLaunchMission");
    }

    // Stays that high above the beacon.
    void hoverOverTarget(float height, double seconds) {
        // The beacon is looked up anew in each frame, so the helicopter keeps up with a moving
        // target. It must exist for the whole time.
        for (int frame = 0; frame < seconds * Driver::framesPerSecond; ++frame) {
            driver.place(driver.find("Beacon") + worldUp * height, 0);
            driver.runFrames(1);
        }
    }

    void expectThreeStars() {
        const float start = gameTime();
        flyMission(driver);
        EXPECT_EQ(Config::Step, Config::stepWinMission) << testing::PrintToString(position());
        EXPECT_EQ(Config::winNbStar, 3) << Config::winScore;
        // A win sooner than this would suggest that progress from an earlier attempt had been
        // carried over into this one.
        EXPECT_GE(gameTime() - start, 20);
    }
};

class EachPursuit : public Pursuit, public testing::WithParamInterface<int> {
protected:
    // The base constructor has already entered free flight by now, and the mission is started from
    // there.
    EachPursuit() { startMission(driver, GetParam()); }
};

// Empty subclasses, because a parameter list belongs to a fixture name: each group of tests gets
// its own choice of missions this way.
class KeepingUp : public EachPursuit {};
class OnWheels : public EachPursuit {};
class FollowedClosely : public EachPursuit {};

const auto idOf = testing::PrintToStringParamName();
INSTANTIATE_TEST_SUITE_P(, EachPursuit, testing::Values(2, 3, 6, 7, 12, 13, 14, 17, 18, 19, 20),
                         idOf);
INSTANTIATE_TEST_SUITE_P(, KeepingUp, testing::Values(2, 13, 17, 19), idOf);
INSTANTIATE_TEST_SUITE_P(, OnWheels, testing::Values(2, 3, 7, 12, 13, 14, 20), idOf);
INSTANTIATE_TEST_SUITE_P(, FollowedClosely, testing::Values(19, 20), idOf);

// Whether the helicopter itself, and not the blur of its rotor, stands between the two.
bool isHiddenByHelicopter(Vec3 eye, Vec3 target) {
    // The line of sight may pass through the rotor up to three times and still count as clear. Two
    // hits on the rotor and then none give false; a hit on anything else of the player's layer
    // gives true; four rotor hits in a row also give true.
    constexpr int rotorCrossings = 3;
    const Vec3 sight = unit(target - eye);
    for (int crossing = 0; crossing <= rotorCrossings; ++crossing) {
        // The ray ends 2 short of the target, and its length is worked out again from each new
        // starting point.
        const auto hit =
            physics().cast({eye, sight, distance(eye, target) - 2, maskOf(game::layers::player)});
        if (!hit) return false;
        if (hit->collider->tag() != rotorTag) return true;
        // Starts the next ray just beyond this hit, or it could meet the same spot of the rotor
        // again.
        eye = hit->point + sight * 0.05f;
    }
    return true;
}

TEST_P(FollowedClosely, TheTargetIsSeldomHiddenBehindTheHelicopter) {
    int frames = 0, hidden = 0;
    // The callback runs after each frame that the pilot flies. Frames without a beacon are left
    // out of both counts, and the beacon's parent is taken as the target, so the beacon must hang
    // from one.
    driver.afterFrame = [&] {
        const Ref<Object> beacon = findObject("Beacon");
        if (!beacon) return;
        ++frames;
        hidden += isHiddenByHelicopter(findObject("Main Camera")->position(),
                                       beacon->parent()->position());
    };
    flyMission(driver);
    // The callback holds references to this test's local variables, so it has to go before they
    // do.
    driver.afterFrame = nullptr;
    // Without enough frames the next check would mean little. With 1200 frames, fewer than 100 may
    // be hidden.
    EXPECT_GT(frames, 1000);
    EXPECT_LT(hidden, frames / 12) << hidden << " of " << frames << " frames";
}

// Breaks the mission off twice after at most 18 seconds, once by way of free flight and once by a
// direct retry, so that leftovers from either way would show in the third, complete flight.
TEST_P(EachPursuit, IsWonAfterAnAbortAndARetry) {
    flyMission(driver, {.mostSeconds = 18});
    abort();
    startMission(driver, GetParam());
    flyMission(driver, {.mostSeconds = 18});
    retry();
    expectThreeStars();
}

TEST_P(EachPursuit, IsNotWonWithoutFlying) {
    // The helicopter idles before the first input and then again after it, so neither the waiting
    // nor the start of the action may bring a win.
    driver.run(15);
    twitch();
    EXPECT_FALSE(driver.runUntil([] { return Config::Step == Config::stepWinMission; }, 130));
}

TEST_P(KeepingUp, FallingBehindLosesAndSaysSo) {
    twitch();
    ASSERT_TRUE(driver.runUntil(hasFailed, 30));
    // Mission 19 has a message of its own; the other three share one.
    EXPECT_EQ(manager().myWrite->failedExplication,
              localised(GetParam() == 19 ? "outrun" : "msg_outrun"));
    clickWhenShown(driver, "onClickLostEndRetry");
    clickWhenShown(driver, "onClickLaunchMission");
    expectThreeStars();
}

TEST_P(OnWheels, NoVehicleSticksOverturnsOrLeavesTheRoad) {
    constexpr int seeds = 2, outOfRange = 95;
    // The retry belongs to the loop's step, so it runs after each seed, the last one included, and
    // every round starts on a fresh attempt.
    for (int seed = 1; seed <= seeds; ++seed, retry()) {
        // The seed is set before the frame and the first input, so that whatever is drawn by
        // chance from here on is the same in each run.
        chance().rules = Random(seed);
        driver.runFrames(1);
        RadarMission::isCHASING = true;
        twitch();
        const Ref<Object> leader = findObject("Beacon");
        // Gives the vehicles time to get going before their speed is tested, with more of it in
        // mission 20.
        hoverOverTarget(outOfRange, GetParam() == 20 ? 20 : 3);
        for (int second = 0; second < 85; ++second) {
            hoverOverTarget(outOfRange, 1);
            for (const Ref<Body>& body : world().findAll<Body>()) {
                const Object& car = body->object();
                // The search finds every body in the world, so those without the mission's tag are
                // passed over.
                if (car.tag != missionVehicleTag) continue;
                const Vec3 at = car.position();
                SCOPED_TRACE(fmt::format("seed {} at {}", seed, testing::PrintToString(at)));
                // An upward share of 0.9 allows a tilt of nearly 26 degrees.
                ASSERT_GT(car.up().y, 0.9f);
                ASSERT_GT(length(body->velocity()), 1.5f);
                ASSERT_LT(distance(content::coast::roads().nearest(onMap(at)).position, at), 7);
            }
            // The finish is looked up only in missions of the follow-me type, as the left side is
            // tested first. A leader within 30 of it ends this seed's round early, before a halt
            // there could fail the speed check.
            const bool arrives = currentMissionType() == Config::typeFollowMe &&
                                 distance(leader->position(), driver.find("Finish")) < 30;
            if (arrives) break;
        }
    }
}

TEST_F(Pursuit, TheEndPadOfAnEscortWaitsForTheRating) {
    for (const int id : {2, 17}) {
        startMission(driver, id);
        driver.runFrames(1);
        // Brings the end pad to 5 below the helicopter, so that a gentle descent lands on it long
        // before the escort is over. Touching down must not end the mission.
        findObject("EndMission")->setPosition(position() - worldUp * 5.0f);
        driver.holdAxis(Axis::vertical2, -0.4f);
        EXPECT_TRUE(driver.runUntil([] { return helicopter().IsOnGround; }, 4));
        driver.releaseAxes();
        driver.run(1.5);
        EXPECT_TRUE(isInGame());
        abort();
    }
}

TEST_F(Pursuit, AnEscortThatArrivesBeforeTheFirstInputStillArmsItsEndPad) {
    startMission(driver, 2);
    driver.runFrames(1);
    // Completes the escort by hand while no input has been given. The step must still be the
    // waiting one afterwards, though the pad already blinks.
    world().findAll<FollowCar>().front()->Complete();
    EXPECT_TRUE(driver.runUntil([] { return findOn<Clignote>("EndMission")->isWarning; }, 5));
    EXPECT_EQ(Config::Step, Config::stepInGameButNotReady);
}

// Its first key is often a climb, and the limousine is away with it.
TEST_F(Pursuit, AnEscortGivesANewPlayerTimeToTakeOff) {
    for (const int id : {2, 13}) {
        startMission(driver, id);
        driver.run(1);
        // The beacon's place before the climb: after two seconds of climbing it may have moved by
        // less than 1, and the next eight must pass without a loss.
        const Vec3 waiting = driver.find("Beacon");
        driver.holdAxis(Axis::vertical2, 1);
        driver.run(2);
        driver.releaseAxes();
        EXPECT_LT(distance(driver.find("Beacon"), waiting), 1) << id;
        EXPECT_FALSE(driver.runUntil(hasFailed, 8)) << id;
        abort();
    }
}

TEST_F(Pursuit, TheBoatKeepsToDeepWater) {
    startMission(driver, 19);
    const BoatMove& boat = *findOn<BoatMove>("Speedboat");
    for (int second = 0; second < 150 && !boat.isFinnish; ++second) {
        hoverOverTarget(40, 1);
        const Vec3 at = boat.object().position();
        // Checked once for every second of hovering, at the boat's own place on the map: the
        // bottom must lie deeper than 2 below zero there, and the boat must keep its ride height.
        ASSERT_LT(content::coast::map().groundHeight(onMap(at)), -2) << testing::PrintToString(at);
        ASSERT_NEAR(at.y, BoatMove::rideHeight, 0.1f);
    }
    EXPECT_EQ(Config::Step, Config::stepWinMission);
    // Staying 40 above the boat to the end wins, but with two stars rather than three.
    EXPECT_EQ(Config::winNbStar, 2);
}

TEST_F(Pursuit, TheGaugeDrainsTwiceAsFastAsItFillsAndRestsInAPause) {
    startMission(driver, 3);
    const ChaseMission& script = missionScript<ChaseMission>();
    // Ten seconds near add 10 times speedAdd and one second far off takes 2 away, which leaves the
    // 8 expected below. The two further seconds away cost another 4.
    hoverOverTarget(20, 10);
    hoverOverTarget(150, 1);
    const float held = ChaseMission::chasingProgress;
    EXPECT_NEAR(held, 8 * script.speedAdd, 1.5f * script.speedAdd);
    EXPECT_FALSE(ChaseMission::isCHASING);
    hoverOverTarget(150, 2);
    EXPECT_NEAR(ChaseMission::chasingProgress, held - 4 * script.speedAdd, 0.1f);

    hoverOverTarget(20, 2);
    driver.press(Button::back);
    // Fills the gauge by hand during the pause. If the mission's script still ran, it would finish
    // now.
    ChaseMission::chasingProgress = 100;
    driver.run(1);
    EXPECT_FALSE(script.isFinnished || script.targetUI->isActive());
}

TEST_F(Pursuit, TheRadarSearchHasTheRadarForItsLabel) {
    startMission(driver, 20);
    const RadarMission& script = missionScript<RadarMission>();
    hoverOverTarget(20, 2);
    EXPECT_TRUE(RadarMission::isCHASING);
    EXPECT_GT(RadarMission::chasingProgress, 0);
    EXPECT_TRUE(script.Radar->isActive());
    EXPECT_FALSE(script.capturingText->isActive());
}

// Out of capture range the blip must still tell which way the robber is: it had covered the arrow
// at the dish's middle from some 180 m in, and the last stretch was flown blind.
TEST_F(Pursuit, TheRadarShowsWhichWayTheRobberIsBeforeHeIsInRange) {
    startMission(driver, 20);
    const RadarController& radar =
        *missionScript<RadarMission>().Radar->findBelow<RadarController>();
    const Vec3 robber = driver.find("Beacon");
    for (int frame = 0; frame < 3 * Driver::framesPerSecond; ++frame) {
        driver.place(robber + Vec3{0, 20, 150}, 180);
        driver.runFrames(1);
    }
    // Makes sure that the helicopter, about 151 away, is really out of range; otherwise the test
    // would say nothing about the approach.
    ASSERT_FALSE(RadarMission::isCHASING);
    ASSERT_EQ(radar.trackedObjects.size(), 1U);
    const Object& blip = *radar.trackedObjects.front().blip;
    ASSERT_TRUE(blip.isActive());
    // The dot is 14 of its picture's 32 units across; the arrow reaches 5.1 of the dish's 64 units
    // from its middle.
    const float dot = blip.get<Panel>()->layout.size.x * 7 / 32;
    // For a dot picture 32 wide and a dish 128 wide, the dot's radius is 7 and the arrow reaches
    // 5.1, so the blip's centre must be more than 12.1 from the middle.
    const float arrow = radar.object().get<Panel>()->layout.size.x / 2 * 5.1f / 64;
    const Vec3 at = blip.localPosition();
    EXPECT_GT(std::hypot(at.x, at.y) - dot, arrow) << at.x << ", " << at.y;
}

TEST_F(Pursuit, ATankThatDiesAfterTheCrashWinsNothing) {
    startMission(driver, 7);
    crash();
    ASSERT_TRUE(driver.runUntil(hasFailed, 5));
    // The tank's health is emptied only once the loss is certain, so a late kill has its chance to
    // overturn it.
    NoEscapeRocket::healthPunzer = 0;
    driver.run(1);
    EXPECT_TRUE(hasFailed());
    EXPECT_FALSE(missionScript<NoEscapeRocket>().DestroyFire->isActive());
}

TEST_F(Pursuit, ThereIsOneSpotlightHoweverOftenTheNightBeginsAndNoneByDay) {
    const auto spotlights = [] { return world().findAll<checkSpotlight>().size(); };
    // The reference is kept over both nights and the day after, so this sky object has to live
    // through all of them and merely change its colour.
    const MeshView& sky = *findObject("SkyNorm")->findBelow<MeshView>();
    startMission(driver, 18);
    abort();
    startMission(driver, 18);
    driver.runFrames(2);
    EXPECT_EQ(spotlights(), 1u);
    EXPECT_LT(sky.color().g, 0.2f);

    flyMission(driver);
    clickWhenShown(driver, "onClickWinEndMission");
    driver.runFrames(2);
    EXPECT_EQ(spotlights(), 0u);
    EXPECT_EQ(sky.color().g, 1);
    EXPECT_FALSE(findObject("Stars"));
}

TEST_F(Pursuit, OnlyARocketClearsAHeap) {
    startMission(driver, 6);
    const DemolitionHeliOne& heap = *world().findAll<DemolitionHeliOne>().front();
    const Body& piece = *heap.AllChildren.front();
    const Vec3 resting = piece.object().position();
    // Hovering close above the heap for half a second must not count as clearing it.
    driver.place(heap.object().position() + worldUp * 10.0f, 0);
    driver.run(0.5);
    EXPECT_FALSE(heap.isDead);

    // Stands 30 behind the piece and 6 above it, with the heap's own heading, so that the nose
    // points at the heap when the rocket leaves.
    driver.place(resting + worldUp * 6.0f - heap.object().forward() * 30.0f,
                 heap.object().heading());
    Pilot(driver, 60).fly([&](Pilot& pilot) {
        pilot.skipIntro();
        pilot.pressSecondButton();
        pilot.wait(2.5);
    });
    EXPECT_EQ(Config::currentScore, 1);
    // The score alone would not show that the heap was blown apart, so one of its pieces must also
    // have been thrown more than 10 away.
    EXPECT_GT(distance(piece.object().position(), resting), 10);
}

// The car that the marker frames drives under the instructions at the top of the screen.
TEST_F(Pursuit, TheInstructionsLieInFrontOfTheTargetsMarker) {
    startMission(driver, 3);
    hoverOverTarget(20, 3);
    const std::vector<std::string> texts = userInterface().texts();  // from back to front
    const auto marker = std::ranges::find(texts, localised("capturing"));
    const auto instructions = std::ranges::find_if(
        texts, [](const std::string& text) { return text.starts_with("Gangster"); });
    ASSERT_TRUE(marker != texts.end() && instructions != texts.end()) << "not both shown";
    // A later place in the list means drawn further in front.
    EXPECT_LT(marker - texts.begin(), instructions - texts.begin());
}

// Each rocket flies from its own rail, aside of the pod's middle. The helicopter hovers where a
// heap's side lies between the two lines, now with the rail's line inside and now outside. A rocket
// that passes the heap may score on another one further up the road, as the sight foretells.
TEST_F(Pursuit, TheSightIsGreenJustWhenTheNextRocketWillScore) {
    constexpr float ahead = 12, above = 8, rocketLife = 4.5f;
    startMission(driver, 6);
    Pilot(driver, 60).fly([](Pilot& pilot) { pilot.skipIntro(); });
    const WeaponSystem& pod = *missionScript<DemolitionHeli>().myRockets;
    const MeshView& sight = *pod.ViseurPos->get<MeshView>();
    const std::vector<Ref<DemolitionHeliOne>> heaps = world().findAll<DemolitionHeliOne>();
    for (const bool railInside : {false, true, false, true}) {
        // A round with the rail inside destroys its heap, so each round takes the first one still
        // standing.
        const DemolitionHeliOne& heap =
            **std::ranges::find_if(heaps, [](const auto& one) { return !one->isDead; });
        const Object& target = heap.object();
        const float side = std::get<BoxShape>(target.get<Collider>()->def().shape).size.x / 2;
        const auto hover = [&](float aside) {
            driver.place(target.position() - target.forward() * ahead + target.right() * aside +
                             worldUp * above,
                         target.heading());
            driver.runFrames(1);
        };
        // The rail's offset can only be measured with the helicopter already lined up with the
        // heap, hence this first placing with no offset. The offset is counted along the heap's
        // right and may be negative.
        hover(0);
        const float rail =
            dot(pod.nextRocket().position() - pod.object().position(), target.right());
        // Say the half width is 4 and the rail lies 1 to the right. The outer case hovers at 3.5,
        // which puts the middle inside and the rail at 4.5, outside. The inner case hovers at
        // -4.5, which puts the middle outside and the rail at -3.5, inside. copysign mirrors this
        // for a rail on the left.
        hover(railInside ? -std::copysign(side + std::abs(rail) / 2, rail)
                         : std::copysign(side - std::abs(rail) / 2, rail));
        driver.shoot();
        // The sight is read before the rocket is fired, as it has to foretell the shot.
        const bool green = sight.color().g > sight.color().r;

        const float score = Config::currentScore;
        Hands(driver).pressSecondButton();
        driver.run(rocketLife);
        EXPECT_EQ(heap.isDead, railInside) << "rail " << rail;
        // Compared with the score and not with this heap's fate, because a rocket that misses here
        // may still hit another heap.
        EXPECT_EQ(green, Config::currentScore > score) << "rail " << rail;
    }
}

}  // namespace
