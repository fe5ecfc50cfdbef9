// Makes the radar beside it refresh and beep, the faster the nearer the camera is to the target.
#pragma once

#include <cmath>

#include "engine/audio/sound_source.h"
#include "game/prelude.h"

namespace game {

class RadarController;

class playerRadar : public Component {
public:
    // One beep, if the target is in range.
    void sfxRadar();

    void beforeFirstFrame() override;
    void onFrame() override;

    Ref<Object> car;       // the target
    float maxblip = 2;     // seconds between beeps at the edge of the range
    float minblip = 0.3f;  // and at the target
    SoundClip blipsound;
    Ref<SoundSource> sfx;

private:
    Ref<RadarController> radar;
    Ref<Object> copter;
    float dist = INFINITY;
    float maxdist = 0;
};

}  // namespace game
