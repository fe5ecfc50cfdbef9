// A bird of the herding mission, with an Animator and a SoundSource. It pecks and calls until the
// helicopter comes near, then flies by way of one point to another and settles there.
#pragma once

#include "engine/audio/sound_source.h"
#include "engine/scene/object.h"
#include "game/core/utilities/param2_point.h"

namespace engine {
class Animator;
}

namespace game {

class BirdExt;

class BirdExtOne : public Component {
public:
    // AnimStep, and what IdleStep is in each.
    static constexpr int onGround = 0, inFlight = 2;
    static constexpr int standing = 0, fidgeting = 1;
    static constexpr int takingOff = 0, flying = 1, landing = 2;

    int ID = 0;  // staggers its idling against the other birds'
    float MinDistance = 7;
    float HauteurY = 7;  // metres a second, up or down
    float RotateY = 40;  // degrees a second
    Ref<Object> firstCHECK, verylastCHECK;
    std::vector<SoundClip> birdSound;
    SoundClip flySound;

    bool isOut = false;
    int AnimStep = onGround;
    int IdleStep = standing;

    void beforeFirstFrame() override;
    void onStep() override;

private:
    void call();
    void fidget();
    void startle();
    void enter(int stage, const char* clip);
    void headFor(const Object& target);
    void advanceFlight();
    void steer();
    void moveOn();

    Ref<BirdExt> myMission;
    Ref<Object> myHeli;
    Ref<Animator> animator_;
    Ref<SoundSource> voice_;
    float defaultPanLevel = 0;

    float myCount = 0;    // seconds in this stage
    float myCounter = 0;  // seconds toward the next call
    Vec3 currentGoal{0};
    Param2Point toGoal_;
    float vitesseZ = 0;
    bool hauteurOK = false;  // it has reached the goal's height
};

}  // namespace game
