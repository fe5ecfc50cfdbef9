/*
 * Ramps the shared source's volume each frame as volumeLow says, while the two static calls flip
 * that flag and store or restore the play position.
 */
#include "game/world/sound/music_manager.h"

#include "engine/scene/clock.h"
#include "engine/storage/preferences.h"

namespace game {
namespace {

constexpr std::string_view positionKey = "musicB";

}  // namespace

void musicManager::onFrame() {
    // Tested before the ramp, so the source stops in the frame after the volume reaches 0.
    if (volumeLow && audi->volume <= 0) audi->stop();
    audi->volume = moveToward(audi->volume, volumeLow ? 0 : 1, frameTime());
}

void musicManager::saveTimeMusicAndStop() {
    if (!audi || !audi->isPlaying()) return;
    volumeLow = true;
    preferences().setNumber(positionKey, audi->playPosition());
}

void musicManager::loadTimeMusicAndPlay() {
    volumeLow = false;
    if (!audi) return;
    if (preferences().contains(positionKey)) audi->seek(preferences().number(positionKey));
    audi->play();
}

}  // namespace game
