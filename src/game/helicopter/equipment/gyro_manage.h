// Police lights and a siren, and the switch that works them together.
#pragma once

#include <array>
#include <vector>

#include "engine/audio/sound_source.h"
#include "engine/render/effects/lens_flare.h"
#include "game/prelude.h"

namespace game {

// A cluster of flares, any of which may be missing. They pulse in turn: red, white, blue.
class Gyrophare : public Component {
public:
    Ref<LensFlare> blue, red, white, blue2, red2, white2;
    float MaxBright = 6;
    bool isActive = false;

    void SetActive(bool yes);

    void onFrame() override;

private:
    // In the order of their pulses, in pairs.
    std::array<Ref<LensFlare>, 6> flares() const { return {red, red2, white, white2, blue, blue2}; }

    float time = 0;  // radians
};

// Plays one of its clips on its object's sound source.
class Siren : public Component {
public:
    explicit Siren(std::vector<SoundClip> clips) : a(std::move(clips)) {}

    std::vector<SoundClip> a;

    void Play();
    void Stop();

    void beforeFirstFrame() override;
};

class GyroManage : public Component {
public:
    Ref<Gyrophare> gyro1;
    Ref<Gyrophare> gyro2;   // optional
    Ref<Siren> audioSiren;  // optional
    bool isActive = false;

    void SetForceGyro(bool onoff);

    // Switches over, and returns the new state.
    bool SetGyro();

    void beforeFirstFrame() override { SetForceGyro(isActive); }
};

}  // namespace game
