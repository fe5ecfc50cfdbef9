// A storm around the helicopter: the rain sky for as long as it lives, and gusts that push it up or
// down and to one side, and turn it. The component that holds it lends it its delayed calls.
#pragma once

#include "engine/scene/object.h"
#include "game/prelude.h"

namespace game {

class HelicopterController;

class Gusts {
public:
    struct Strength {
        float verticalForce;
        float shortestCalm;  // seconds
    };

    explicit Gusts(Strength strength) : strength_(strength) {}

    float rollforce = 0.33f;  // the turn that a gust adds to the player's

    // The directions of this gust, or 0 in a calm.
    int isForceForce = 0;
    int isForceForceUP = 0;
    float isForceRoll = 0;

    void gather(Component& owner);
    void disperse();

    // The first gust comes a few seconds later.
    void start();

    // Once a step. A helicopter on the ground is left alone.
    void blow();

private:
    void ForceForce();
    void StopForce();
    void showRainSky(bool shown) const;

    Strength strength_;
    Ref<Component> owner_;
    Ref<HelicopterController> myHeli;
    Ref<Object> skyNorm, skyRain;
};

}  // namespace game
