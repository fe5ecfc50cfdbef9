/*
 * Switches two flare clusters and a siren together, and pulses the flares frame by frame while
 * they are on. GyroManage passes its state down to the parts, of which only gyro1 is required.
 */
#include "game/helicopter/equipment/gyro_manage.h"

#include "engine/scene/clock.h"
#include "engine/scene/object.h"
#include "game/core/utilities/orrin_utils.h"

namespace game {
namespace {

constexpr float pulseRate = 15;  // radians a second
constexpr float sirenVolume = 0.47f;

}  // namespace

void Gyrophare::SetActive(bool yes) {
    isActive = yes;
    for (const Ref<LensFlare>& flare : flares()) {
        if (flare) flare->setEnabled(yes);
    }
}

void Gyrophare::onFrame() {
    if (!isActive) return;
    time = wrap(time + pulseRate * frameTime(), 2 * pi);
    int index = 0;
    for (const Ref<LensFlare>& flare : flares()) {
        // The index also counts missing flares, so a gap doesn't shift the other pairs. With
        // MaxBright 6 at time 0, red is at 3, white at 6 and blue at 3.
        const int quarter = index++ / 2;
        if (flare) flare->brightness = MaxBright / 2 * (1 + std::sin(time + quarter * pi / 2));
    }
}

void Siren::beforeFirstFrame() {
    object().get<SoundSource>()->volume = sirenVolume;
}

void Siren::Play() {
    // Needs at least one clip.
    object().get<SoundSource>()->play(a[OrrinUtils::nbRandom(static_cast<int>(a.size()))]);
}

void Siren::Stop() {
    object().get<SoundSource>()->stop();
}

void GyroManage::SetForceGyro(bool onoff) {
    gyro1->SetActive(onoff);
    if (gyro2) gyro2->SetActive(onoff);
    if (audioSiren) onoff ? audioSiren->Play() : audioSiren->Stop();
    isActive = onoff;
}

bool GyroManage::SetGyro() {
    SetForceGyro(!isActive);
    return isActive;
}

}  // namespace game
