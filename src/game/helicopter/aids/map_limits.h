// The edge of a map: volumes that push the helicopter back, and a marker that shows it why.
#pragma once

#include "engine/physics/collider.h"
#include "game/prelude.h"

namespace game {

struct EdgePush {
    // The way back in, each -1, 0 or 1.
    int X = 0;
    int Z = 0;
    float force = 0;  // an acceleration
};

// On a trigger.
class RepousseLimite : public Component, public EdgePush {
public:
    using Definition = EdgePush;

    explicit RepousseLimite(EdgePush push) : EdgePush(push) {}

    void beforeFirstFrame() override;
    void onTriggerStay(Collider& other) override;
    void onStep() override;

private:
    Ref<Body> myPlayer;
    bool activeRepousse = false;
};

// Shows the marker, which starts out shown, only while the player is out of bounds.
class ManageLimit : public Component {
public:
    explicit ManageLimit(Ref<Object> marker) : thisGameobject(marker) {}

    void beforeFirstFrame() override;
    void onFrame() override;

private:
    Ref<Object> player;
    Ref<Object> thisGameobject;
    bool isActive = true;
};

}  // namespace game
