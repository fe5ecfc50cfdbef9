// A wolf or a sheep of the herding mission, with a Body and an Animator, and the nodes of its
// route.
#pragma once

#include "engine/scene/object.h"
#include "game/prelude.h"

namespace engine {
class Animator;
}

namespace game {

class BirdExt;

struct WolfCheck : Component {
    Ref<WolfCheck> nextId;
    float minDistanceOK = 10;
};

class WolfOne : public Component {
public:
    enum Activity { idle, threatening, running };

    Ref<WolfCheck> firstCheck;
    float MAXSPEED = 0.1f;  // metres a step
    float MAXTURN = 0.5f;   // degrees a step

    Ref<WolfCheck> currentCheck;
    Activity stepAnim = idle;
    int check = 0;             // how often it has been pushed
    bool isAlmostOut = false;  // on its way
    bool isOut = false;        // at its last node, or dead

    void onCreate() override;
    void onStep() override;
    void onContactBegin(const Contact& contact) override;

    void GoNextCheck();
    void Attack();

private:
    // Returns how far there is still to go.
    float moveTowardNode();
    void reachNode();
    void rest();

    Ref<BirdExt> myMission;
    Ref<Animator> animator_;
    float currentSpeedMove = 0;
    float countTime = 0;  // seconds of threatening
};

}  // namespace game
