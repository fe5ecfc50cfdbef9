// A speed camera at the roadside. It flashes when the player's car speeds past, or when told to.
#pragma once

#include "engine/scene/component.h"
#include "game/prelude.h"

namespace engine {
class LensFlare;
}

namespace game {

class CarPhysics;

class RadarFlash : public Component {
public:
    Ref<LensFlare> white;
    float maxBright = 15;

    bool enableFlash = false;
    float lastTimeFlash = -1000;

    void beforeFirstFrame() override;
    void onFrame() override;

    void activeFlash();

private:
    void glow();
    bool catchesPlayer() const;

    Ref<CarPhysics> myCar;
    float timeFlash = 0;
    int sensFlash = 1;  // rising or falling
};

}  // namespace game
