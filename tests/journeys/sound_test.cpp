// The mix of the whole game, rendered through the loopback device.
#include "content/maps/coast/places.h"
#include "game/helicopter/effects/heli_scratch.h"
#include "tests/journeys/flying_journey.h"
#include "tests/journeys/recording.h"

namespace {

using namespace engine;
using namespace game;
using namespace tools;

// As a peak, where 1 is full scale: 80 decibels below it.
constexpr float silence = 1e-4f;
constexpr int turbinePitch = 3100;  // of the first helicopter at full power, in hertz

// Renders the sound to memory and adds each frame's share to one recording. The tests then measure
// a stretch of it.
class Listening : public FlyingJourney {
protected:
    Listening() : FlyingJourney({.sound = SoundOutput::memory}) {
        driver.afterFrame = [this] { heard_.record(1.0 / Driver::framesPerSecond); };
    }
    // The callback uses the recording, which is destroyed before the driver in the base class, so
    // it is taken away first.
    ~Listening() override { driver.afterFrame = nullptr; }

    Recording during(const std::function<void()>& action) {
        // Starts from an empty recording, so that nothing from before the action is measured.
        heard_ = {};
        action();
        return heard_;
    }

    Recording listen(double seconds) {
        return during([&] { driver.run(seconds); });
    }

    // Too high for birds and traffic.
    void hoverAloft() {
        driver.place(position() + worldUp * 150.0f, 0);
        driver.run(4);
    }

    // Half a second lets the pitch follow the stick before a quarter is measured. The band from
    // 2000 to 4500 hertz holds both extremes, 0.7 * 3100 = 2170 and 1.4 * 3100 = 4340.
    int turbineWith(float collective) {
        driver.holdAxis(Axis::vertical2, collective);
        driver.run(0.5);
        return listen(0.25).strongestTone(2000, 4500);
    }

private:
    Recording heard_;
};

TEST_F(Listening, TheRotorsPitchFollowsTheEngineAndItsLoopHasNoSeam) {
    constexpr int wobble = 30;
    enterFreeFlight(driver);
    hoverAloft();
    // A seam where the loop starts over would show as a sudden jump between samples.
    EXPECT_LT(listen(7).sharpestEdge(), 2.5f);
    EXPECT_NEAR(turbineWith(0), turbinePitch, wobble);
    EXPECT_NEAR(turbineWith(1), 1.4 * turbinePitch, wobble);
    EXPECT_NEAR(turbineWith(-1), 0.7 * turbinePitch, wobble);

    startMission(driver, 4);
    EXPECT_NEAR(turbineWith(0), turbinePitch, wobble) << "after a start in the air";
}

TEST_F(Listening, ThePauseAndTheMutedGameAreSilent) {
    enterFreeFlight(driver);
    hoverAloft();
    driver.press(Button::back);
    // Leaves what still sounds just after the press out of the measurement.
    driver.run(0.2);
    EXPECT_LT(listen(1).peak(), silence);
    driver.click("onClick_Resume");
    EXPECT_GT(listen(1).peak(), 0.1f);

    driver.restart();
    driver.click("onClickOption");
    driver.click("onClickOptionSound");
    driver.run(0.2);
    const Recording muted = during([&] {
        // The choice has to outlast a restart, and the start itself is recorded too, so a sound
        // made before the setting is applied would be noticed.
        driver.restart();
        enterFreeFlight(driver);
        startMission(driver, 4);
        driver.press(Button::back);
        clickWhenShown(driver, "onClick_Resume");
        crash();
        driver.run(3);
    });
    EXPECT_LT(muted.peak(), silence);
}

TEST_F(Listening, TheTuneAndTheRotorAreAboutAsLoud) {
    const double tune = listen(20).loudness();
    enterFreeFlight(driver);
    hoverAloft();
    const double rotor = listen(2).loudness();
    // Without this floor, a tune and a rotor that are both nearly silent would pass as equally
    // loud.
    EXPECT_GT(rotor, -28);
    EXPECT_NEAR(tune, rotor, 5);
}

TEST_F(Listening, AWallScrapesWhenItIsBrushed) {
    enterFreeFlight(driver);
    // Looks at the source itself, since the scrape would be hard to tell from the rotor in the
    // mix.
    const SoundSource& scrape = *findOn<HeliScratch>("Walls")->myAudio;
    driver.place(content::coast::places::skyscraperRoof.shifted({0, -30, -40}), 0);
    // A gentle push, to brush the wall and not crash into it.
    driver.holdAxis(Axis::vertical, 0.15f);
    EXPECT_TRUE(driver.runUntil([&] { return scrape.isPlaying(); }, 20));
}

// The parameter is the number of the mission to fly.
class ListeningToMission : public Listening, public testing::WithParamInterface<int> {};

// The limiter holds the mix at 1, so a peak below that means that it had nothing to do.
TEST_P(ListeningToMission, TheMixNeverReachesTheLimiter) {
    enterFreeFlight(driver);
    const Recording mix = during([&] {
        startMission(driver, GetParam());
        flyMission(driver);
        driver.run(5);
    });
    // A mission that ended early would leave out part of the sounds that are to be measured.
    EXPECT_EQ(Config::Step, Config::stepWinMission);
    // The lower bound rules out a mix that is quiet only because little was played; the upper one
    // keeps a tenth of the range free below the limiter.
    EXPECT_THAT(mix.peak(), testing::AllOf(testing::Gt(0.3f), testing::Lt(0.9f)));
}

// The loudest: fire and water, and thunder.
INSTANTIATE_TEST_SUITE_P(, ListeningToMission, testing::Values(5, 16));

}  // namespace
