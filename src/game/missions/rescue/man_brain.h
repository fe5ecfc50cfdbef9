// A stranded person, with an Animator and a trigger. They wait and wave, walk to the ladder when
// it is down, climb it, and step out at the base. Until they set off, the helicopter can kill them.
#pragma once

#include "game/missions/framework/companions.h"

namespace engine {
class Animator;
class SoundSource;
}  // namespace engine

namespace game {

class RescueHeli;

class StrandedPerson : public Component {
public:
    enum State {
        dead = -1,
        idle = 0,
        waving = 1,
        walkingToLadder = 2,
        turningToLadder = 22,
        climbing = 3,
        aboard = 10,
        walkingAway = 11,
        standing = 12,
    };

    Ref<Object> HidePerso;  // the visible body
    Ref<SoundSource> audioDeath;
    float MAXSPEED = 0.3f;
    float MAXTURN = 2;  // degrees a second
    float coefSpeedWalk = 1.9f;
    float coefSpeedClimb = 1.8f;

    State stepAnim = idle;

    void onCreate() override;
    void onFrame() override;
    void onTriggerBegin(Collider& other) override;

    void GoLadder();
    void OutCopter();
    void Death();

private:
    void enter(State state, const char* clip, float animationSpeed = 1, float fade = 0.3f);
    void waitForHelp();
    void approachLadder();
    void turnToLadder();
    void climb();
    void TellManDeath();

    // Returns how far there was to go.
    float walkToward(Vec3 goal);

    Ref<RescueHeli> myMission;
    Ref<Animator> myAnim;
    Ref<Object> myHeli, ladderCheck;

    float countTime = 2;  // seconds in this state
    float nbRandom = 1;   // further seconds of idling
    Vec3 vGoal{0};        // the top of the line that they climb
    float currentY = 0;   // their height from there
    float currentSpeedMove = 0;
    float currentSpeedTurn = 0;
};

// The one whom the mission rescues, and a bystander whom it does not.
class ManBrain : public StrandedPerson {};
class ManBrain1 : public StrandedPerson {};

// A node of a route for people.
struct ManCheck : Component {
    Ref<ManCheck> nextId;
    float minDistanceOK = 10;
};

}  // namespace game
