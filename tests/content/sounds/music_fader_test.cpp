/*
 * Plays, fades out and resumes a looping clip through the music manager, checking volume and
 * position on the way.
 */
#include "content/sounds/sounds.h"
#include "game/world/sound/music_manager.h"
#include "tests/support/engine_test.h"

namespace game {
namespace {

using Music = EngineTest;

TEST_F(Music, FadesOutInASecondAndResumesWhereItWasLeft) {
    Object& jukebox = createObject("Music");
    auto& source = jukebox.add<SoundSource>({.clip = content::sounds::birds(), .loop = true});
    jukebox.add<musicManager>();
    musicManager::loadTimeMusicAndPlay();
    run(1);
    musicManager::saveTimeMusicAndStop();
    run(0.5f);
    EXPECT_NEAR(source.volume, 0.5f, 0.02f);
    run(0.6f);
    EXPECT_FALSE(source.isPlaying());

    musicManager::loadTimeMusicAndPlay();
    run(0.25f);
    // One second was heard before the stop and 0.25 after the restart: the time spent fading out
    // does not count.
    EXPECT_NEAR(source.playPosition(), 1.25f, 0.05f);
    EXPECT_NEAR(source.volume, 0.25f, 0.02f);
}

}  // namespace
}  // namespace game
