/*
 * Switches a police light bar on and off and checks that three flares and a looping siren follow.
 * GyroManage is the switch: SetGyro toggles and returns the new state, and the lights and siren
 * linked to it react as time runs.
 */
#include "engine/scene/object.h"
#include "game/helicopter/equipment/gyro_manage.h"
#include "tests/support/engine_test.h"

namespace game {
namespace {

using PoliceLightsTest = EngineTest;

TEST_F(PoliceLightsTest, PulseInTurnWithTheSirenUntilSwitchedOff) {
    Object& bar = createObject("Lights");
    auto& lights = bar.add<Gyrophare>();
    lights.red = bar.add<LensFlare>();
    lights.white2 = bar.add<LensFlare>();
    lights.blue = bar.add<LensFlare>();
    const auto& sound = bar.add<SoundSource>({.loop = true});
    const auto clip = std::make_shared<SoundSamples>(
        SoundSamples{.framesPerSecond = 8000, .values = std::vector<std::int16_t>(8000)});
    auto& manager = bar.add<GyroManage>();
    manager.gyro1 = lights;
    manager.audioSiren = bar.add<Siren>(std::vector<SoundClip>{clip});
    run(1);
    EXPECT_FALSE(lights.red->isEnabled() || sound.isPlaying());

    EXPECT_TRUE(manager.SetGyro());
    run(0.1f);
    EXPECT_TRUE(lights.red->isEnabled() && sound.isPlaying());
    // Packed into a vector so that one matcher checks all three. A tenth of a second in, red is
    // near its peak, white about halfway and blue almost dark, so they do not pulse together.
    const Vec3 brightness(lights.red->brightness, lights.white2->brightness,
                          lights.blue->brightness);
    EXPECT_THAT(brightness, isNear(Vec3(5.99f, 3.21f, 0.01f), 0.02f));

    EXPECT_FALSE(manager.SetGyro());
    run(0.1f);
    EXPECT_FALSE(lights.blue->isEnabled() || sound.isPlaying());
    // Switching off disables the flares but leaves the last brightness as it was.
    EXPECT_EQ(lights.red->brightness, brightness.x);
}

}  // namespace
}  // namespace game
