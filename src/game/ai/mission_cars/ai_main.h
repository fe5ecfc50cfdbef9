// A runaway car of a mission. It drives from checkpoint to checkpoint until it has escaped, is
// caught or wrecked, or is stopped by the mission, and never starts again.
#pragma once

#include "engine/scene/template.h"
#include "game/ai/mission_cars/ai_checks.h"
#include "game/ai/mission_cars/ai_move_to_point.h"
#include "game/ai/mission_cars/escape_referee.h"

namespace game {

class AIMain : public Component {
public:
    Ref<AIChecks> firstCheck;
    int modeCourse = AIChecks::nearestPoint;
    bool WaitPlayerStart = true;  // it stands until the player has set off
    float waitBegin = 0;          // and for this many seconds more
    float waitBeginDist = 0;      // ControlAI switches it on when the player is this near
    bool canExplose = false;      // obstacles wreck it
    Template balloonExplode;

    Ref<AIMoveToPoint> myAIMove;
    Ref<Object> myPlayer;
    Ref<AIChecks> currentCheck;
    Vec3 vGoal{0};
    float Speed = 0;
    float AnglePlayer = 0;  // how far it lies off the player's nose, 0 to 180
    float countBegin = 0;
    float countArreter = 0;  // seconds spent nearly at rest, over the whole run
    bool onceKinematic = false;
    bool isFinnish = false;
    bool inOUT = false;  // caught or wrecked

    // The laps of a race.
    int nbTour = -1;
    bool isGoal = false;
    void passGoal();

    void CarDestroy();

    // These end its run without a report.
    void ForceFinnish();
    void PlayerHitAI() { ForceFinnish(); }

    void onCreate() override;
    void beforeFirstFrame() override;
    void onFrame() override;
    void onTriggerBegin(Collider& other) override;

private:
    void findReferee();
    bool mayDrive() const;
    void releaseBody();
    bool waitsToBegin();
    bool isStuck();
    void headFor(AIChecks& check);
    void passCheckpoint();

    Ref<Body> body_;
    Ref<Component> script_;  // the referee, for as long as it lives
    EscapeReferee* referee_ = nullptr;
};

}  // namespace game
