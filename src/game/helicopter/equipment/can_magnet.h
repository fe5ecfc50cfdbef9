// A load for the magnet: a body on the obstacle layer with the tag "Aimant". It is light while it
// is carried and heavy when dropped, and lights up when the helicopter is above it.
#pragma once

#include "engine/math/color.h"
#include "engine/scene/object.h"
#include "game/prelude.h"

namespace engine {
class Body;
class Joint;
}  // namespace engine

namespace game {

inline constexpr std::string_view loadTag = "Aimant";

class CanMagnet : public Component {
public:
    bool canFlip = false;  // tipping over counts in Config::currentScore3
    Color colorActive;
    float massFly = 8;
    float massGround = 80;

    bool isConnect = false;
    bool isConnectedOnce = false;
    bool isInTrash = false;  // delivered, and not to be taken again
    bool isFlip = false;
    float countBeforeConnect = 0;  // seconds until it can be taken again

    void onStep() override;
    void onDisable() override;
    void onFrame() override;
    void onTriggerBegin(Collider& other) override;
    void onTriggerEnd(Collider& other) override;
    void onContactBegin(const Contact& contact) override;

    void hangFrom(Body& magnet);
    void drop();

    // Makes a mere load of a car.
    void RemoveCarAIScript();

private:
    void tint(Color color) const;
    // Beyond gravity, in m/s².
    void setWeight(float pull) const;

    Ref<Joint> grip_;
};

// The load that the collider belongs to, if any.
Ref<CanMagnet> loadOf(const Collider& collider);

}  // namespace game
