// A wild boar, with a Body, an Animator and a mesh below it. It sets off once, when the player
// comes near, and runs a set distance. Its speeds are in metres and degrees a step.
#pragma once

#include "engine/scene/object.h"
#include "game/prelude.h"

namespace engine {
class Animator;
class MeshView;
}  // namespace engine

namespace game {

class SanglierMain;

class SanglierOne : public Component {
public:
    int ID = 0;  // seconds by which its idling is ahead
    float ActiveDist = 100;
    float distActiveMesh = 240;

    bool typeMoveSlow = false, typeMoveFast = false;
    float distMove = 20, maxSpeed = 1, accMove = 1;

    // In a circle it turns by accRot; in a zigzag that is the frequency, and aRot the size.
    bool typeTurnCircle = false, typeTurnZigZag = false;
    float accRot = 0.1f, aRot = 0.1f;

    bool isActivate = false, isOnceActivate = false, isDead = false;
    float vitesseXZ = 0, distTotal = 0;

    void onCreate() override;
    void onStep() override;
    void onContactBegin(const Contact& contact) override;

private:
    bool moves() const { return typeMoveSlow || typeMoveFast; }
    void setOff();
    void move();
    void turn();

    Ref<SanglierMain> myMission;
    Ref<Object> player;
    Ref<Animator> myAnim;
    Ref<MeshView> myRenderer;
};

}  // namespace game
