// One fire, with a trigger for the helicopter's action zone. It burns down while water is poured
// from above it.
#pragma once

#include "game/missions/fire/canadair_main.h"

namespace game {

class CanadairFire : public Component {
public:
    float timeToExtinguish = 2.6f;  // seconds of pouring
    Ref<Object> effect1, effect2;   // flames and smoke

    float isLife = 1;  // out at 0
    bool isPlayerIn = false;

    void onCreate() override;
    void onFrame() override;
    void onTriggerBegin(Collider& other) override;
    void onTriggerEnd(Collider& other) override;

    void Extinguish();

private:
    Ref<CanadairMain> myMain;
    Ref<Object> colfire;  // the flames' heart, which wrecks the helicopter
};

}  // namespace game
