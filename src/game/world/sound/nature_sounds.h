// The sounds of the countryside, heard around the spot where the helicopter has touched down.
#pragma once

#include "engine/audio/sound_source.h"
#include "engine/scene/object.h"
#include "game/prelude.h"

namespace game {

class HelicopterController;

class NatureSounds : public Component {
public:
    Ref<SoundSource> audi;
    Ref<Object> pointStop;  // marks the spot
    float maxDist = 0;      // from there, at which all is silent

    void beforeFirstFrame() override;
    void onFrame() override;

private:
    void fadeWithDistance();

    Ref<Object> Player;
    Ref<HelicopterController> helicontrol;
    float distancePoint = 0;
    bool work = false;
};

}  // namespace game
