/*
 * Plays generated tones through a whole engine and checks both what the sources say about
 * themselves and what can be heard. Time passes in frames of a sixtieth of a second, and with the
 * memory output each frame is also rendered and its peaks are kept. The tests of playing state run
 * with and without that output, while those of loudness need it. The last test leaves the engine
 * out and checks the wave format alone.
 */
#include "engine/audio/audio.h"

#include <gmock/gmock.h>

#include "engine/audio/mixer.h"
#include "engine/audio/sound_listener.h"
#include "engine/audio/sound_source.h"
#include "engine/audio/wave_file.h"
#include "engine/engine.h"
#include "engine/scene/clock.h"
#include "engine/scene/object.h"

namespace engine {
namespace {

constexpr int framesPerSecond = 60;

// A sine of 441 Hz, close to full scale. A whole number of seconds holds whole waves, so such a
// tone loops without a jump.
SoundClip toneOf(float seconds) {
    SoundSamples tone;
    for (int frame = 0; frame < seconds * tone.framesPerSecond; ++frame) {
        tone.values.push_back(32000 * std::sin(2 * pi * 441 * frame / tone.framesPerSecond));
    }
    return std::make_shared<const SoundSamples>(tone);
}

class SoundTest : public testing::Test {
protected:
    explicit SoundTest(SoundOutput output) : output(output), app({.sound = output}) {}

    static SoundSource& addSource(SoundSettings settings, Vec3 position = Vec3(0)) {
        return createObject("Source", {position}).add<SoundSource>(std::move(settings));
    }

    // Gives the highest sample of the left and the right channel.
    Vec2 run(float seconds) {
        Vec2 peak{0};
        // Left and right samples alternate, and the buffer holds one frame's worth. Without the
        // memory output it stays zero, and so does the peak.
        std::vector<float> mix(2 * Mixer::memoryFramesPerSecond / framesPerSecond);
        // Rounding keeps a product such as 0.1 * 60 from gaining or losing a frame through float
        // error.
        for (int frame = 0; frame < roundToInt(seconds * framesPerSecond); ++frame) {
            app.runFrame(1.0 / framesPerSecond);
            if (output == SoundOutput::memory) audio().render(mix);
            for (std::size_t index = 0; index < mix.size(); ++index) {
                peak[index % 2] = std::max(peak[index % 2], std::abs(mix[index]));
            }
        }
        return peak;
    }

    SoundOutput output;
    Engine app;
};

// What the rules can see must not depend on whether there is a device.
struct Playing : SoundTest, testing::WithParamInterface<SoundOutput> {
    Playing() : SoundTest(GetParam()) {}
};
// Runs each test of the suite twice, once for each output.
INSTANTIATE_TEST_SUITE_P(WithAndWithoutADevice, Playing,
                         testing::Values(SoundOutput::none, SoundOutput::memory));

TEST_P(Playing, AClipFollowsTheFramesAtItsPitchAndEndsOrLoops) {
    SoundSource& once = addSource({.clip = toneOf(1), .pitch = 2, .playsWhenEnabled = true});
    SoundSource& loop = addSource({.clip = toneOf(0.4f), .loop = true, .playsWhenEnabled = true});
    // Stopping the game clock must not stop the sound, which follows the real length of the
    // frames.
    gameClock().timeScale = 0;
    run(0.25f);
    // At pitch 2, a quarter of a second covers half a second of the clip. After 0.55 seconds the
    // one-second clip is over, and the loop of 0.4 is 0.15 into its second round.
    EXPECT_NEAR(once.playPosition(), 0.5f, 1e-4f);
    run(0.3f);
    EXPECT_FALSE(once.isPlaying());
    EXPECT_NEAR(loop.playPosition(), 0.15f, 1e-4f);

    loop.object().setActive(false);
    loop.play();
    EXPECT_FALSE(loop.isPlaying());
}

TEST_P(Playing, PlayGoesOnFromASeekOrAPauseAndOtherwiseRestarts) {
    SoundSource& source = addSource({.clip = toneOf(2)});
    source.seek(0.5f);
    source.play();
    // Starting from 0.5, this reaches 0.75, and the paused second adds nothing. Calling play() on
    // a source that is already playing starts it again from 0.
    run(0.25f);
    source.pause();
    run(1);
    EXPECT_FALSE(source.isPlaying());
    source.play();
    EXPECT_NEAR(source.playPosition(), 0.75f, 1e-4f);
    source.play();
    EXPECT_EQ(source.playPosition(), 0);

    source.stop();
    // This lies past the end of a clip of two seconds, so playing starts from the beginning.
    source.seek(99);
    source.play();
    EXPECT_EQ(source.playPosition(), 0);
}

TEST_P(Playing, DelayedAndSingleSoundsCountAsPlaying) {
    SoundSource& delayed = addSource({.clip = toneOf(0.5f)});
    // The loop flag does not apply to playOnce(): the single tone has ended after 1.25 seconds.
    SoundSource& single = addSource({.loop = true});
    delayed.playAfter(1);
    single.playOnce(toneOf(1));
    run(0.9f);
    EXPECT_TRUE(delayed.isPlaying() && single.isPlaying());
    // While the delay runs, the source already counts as playing, but its position stays at 0.
    EXPECT_EQ(delayed.playPosition(), 0);
    run(0.35f);
    EXPECT_NEAR(delayed.playPosition(), 0.25f, 0.02f);
    EXPECT_FALSE(single.isPlaying());
}

struct TheMix : SoundTest {
    TheMix() : SoundTest(SoundOutput::memory) {}

    // Once the last change has settled.
    Vec2 level() {
        // Throws away the first 0.2 seconds, which may still hold the sound from before the
        // change.
        run(0.2f);
        return run(0.1f);
    }

    static constexpr float silence = 1e-4f;
};

TEST_F(TheMix, APositionedSourceIsHeardOnItsSideAndFadesWithDistance) {
    Object& ears = createObject("Ears");
    ears.add<SoundListener>();
    SoundSource& source = addSource({.clip = toneOf(1),
                                     .volume = 0.5f,
                                     .loop = true,
                                     .playsWhenEnabled = true,
                                     .spatialBlend = 1},
                                    {10, 0, 0});
    const Vec2 near = level();
    // The source lies towards +x, on the listener's right, and y holds the right channel. Turning
    // the listener round swaps the sides.
    EXPECT_GT(near.y, 3 * near.x);
    ears.setRotation(fromHeading(180));
    const Vec2 turned = level();
    EXPECT_GT(turned.x, 3 * turned.y);
    ears.setPosition({-50, 0, 0});
    // The distance grows from 10 to 60. The level falls to 0.21, a little more than the 0.167 of a
    // plain inverse.
    EXPECT_NEAR(level().x / turned.x, 0.21f, 0.02f);
    ears.setPosition({-300, 0, 0});
    EXPECT_LT(level().x, silence);

    // With no spatial blend the distance of 310 no longer matters, nor does the side.
    source.spatialBlend = 0;
    const Vec2 flat = level();
    EXPECT_GT(flat.x, 0.1f);
    EXPECT_NEAR(flat.x, flat.y, 1e-3f);
}

TEST_F(TheMix, APausedListenerHearsNothingHoldsClipsAndDropsSingleSounds) {
    SoundSource& music = addSource({.clip = toneOf(1), .playsWhenEnabled = true});
    SoundSource& clicks = addSource({});
    run(0.25f);
    audio().listenerPaused = true;
    clicks.playOnce(toneOf(1));
    EXPECT_LT(level().x, silence);
    run(2);
    EXPECT_TRUE(music.isPlaying());
    // Over two seconds have passed, more than the whole clip, yet it still stands where the pause
    // caught it. The single sound ran out unheard.
    EXPECT_NEAR(music.playPosition(), 0.25f, 1e-4f);
    EXPECT_FALSE(clicks.isPlaying());

    audio().listenerPaused = false;
    EXPECT_GT(level().x, 0.1f);
    music.object().destroy();
    EXPECT_LT(level().x, silence);
}

TEST_F(TheMix, LetsGoOfAClipOnceNoOneElseHoldsIt) {
    SoundClip tune = toneOf(1);
    // A weak pointer does not keep the clip alive. As the clip itself is moved into the source,
    // the test holds no share in it.
    const std::weak_ptr<const SoundSamples> watched = tune;
    SoundSource& music =
        addSource({.clip = std::move(tune), .loop = true, .playsWhenEnabled = true});
    EXPECT_GT(level().x, 0.1f);
    music.object().destroy();
    EXPECT_LT(level().x, silence);
    // The mixer must have let go as well, which is why this comes after more frames have been
    // rendered.
    EXPECT_TRUE(watched.expired());
}

// Music is handed over a piece at a time: it must go on past the first pieces, and past its end.
TEST_F(TheMix, PlaysALongClipOnPastItsFirstPiecesAndRoundItsLoop) {
    SoundClip tune = toneOf(11);
    const std::weak_ptr<const SoundSamples> watched = tune;
    SoundSource& music = addSource({.clip = std::move(tune), .loop = true});
    // From 8, the first level is taken near 10.7, before the end at 11. The second comes after the
    // loop has gone round, about 0.5 into the clip.
    music.seek(8);
    music.play();
    run(2.5f);
    EXPECT_GT(level().x, 0.1f);
    run(0.5f);
    EXPECT_GT(level().x, 0.1f);
    music.object().destroy();
    EXPECT_LT(level().x, silence);
    EXPECT_TRUE(watched.expired());
}

TEST_F(TheMix, NeverClipsHoweverMuchPlays) {
    const SoundClip tone = toneOf(1);
    run(0.1f);
    // These tones run in step, so their plain sum would go far beyond 1. The lower bound makes
    // sure that the mix is not just silenced.
    for (int count = 0; count < 100; ++count) addSource({.clip = tone, .playsWhenEnabled = true});
    const Vec2 peak = run(0.5f);
    EXPECT_GT(peak.x, 0.5f);
    constexpr float rounding = 1e-6f;
    EXPECT_LE(std::max(peak.x, peak.y), 1 + rounding);
}

TEST(WaveFile, ReadsWhatWasWrittenAndRefusesDamage) {
    // The values include both ends of the 16-bit range.
    const SoundSamples sound{
        .framesPerSecond = 8000, .channels = 2, .values = {1, -2, 32767, -32768}};
    const std::string bytes = encodeWave(sound);
    EXPECT_THAT(decodeWave(bytes), testing::Optional(testing::FieldsAre(8000, 2, sound.values)));
    // In turn: cut off within the header, short of the last samples, and with a wrong first
    // letter.
    for (const std::string& damaged :
         {bytes.substr(0, 10), bytes.substr(0, bytes.size() - 4), "X" + bytes.substr(1)}) {
        EXPECT_FALSE(decodeWave(damaged));
    }
}

}  // namespace
}  // namespace engine
