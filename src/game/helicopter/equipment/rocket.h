// A fired rocket. It speeds up along its nose, steers for its target if it has one, and explodes on
// anything solid, in a target's trigger, or when its time is up. Metres, seconds and degrees.
#pragma once

#include "engine/scene/object.h"
#include "engine/scene/template.h"
#include "game/prelude.h"

namespace game {

inline constexpr std::string_view rocketTag = "Rocket";

class Rocket : public Component {
public:
    float forceZ = 30;  // its acceleration
    float MAX_VITESSE = 30;
    float vitesseZ = 0;
    float Life = 4;
    Template rocketExplosion;

    bool isTeteChercheuse = false;  // it homes
    Ref<Object> currentTarget;
    // How far it turns and pitches in each metre of its flight.
    float VitesseChercheuseY = 0.08f;
    float VitesseChercheuseX = 0.08f;

    // It leaves at the helicopter's speed, and tops out that much higher.
    void SetInit(float initSpeed);

    void onStep() override;
    void onContactBegin(const Contact&) override { explode(); }
    void onTriggerBegin(Collider& other) override;

private:
    void steerFor(Vec3 target);
    void explode();

    bool hasExploded_ = false;
};

bool isRocket(const Collider& collider);

}  // namespace game
