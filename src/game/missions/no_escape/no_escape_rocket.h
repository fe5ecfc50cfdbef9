// The hijacked tank: wear it down with rockets, which home on it from close by. The time taken
// gives the rating.
#pragma once

#include "engine/process_wide.h"
#include "engine/ui/picture.h"
#include "game/helicopter/controls/second_button.h"
#include "game/missions/no_escape/no_escape_mission.h"
#include "game/missions/pursuit/target_watch.h"

namespace game {

class CarAIControlVanto;
class WeaponSystem;

class NoEscapeRocket : public NoEscapeMission, public TargetWatch, public SecondButtonReceiver {
public:
    // Lowered by the rockets, and shown by the score panel.
    static inline float& healthPunzer = processWide(100.0f);  // percent

    Ref<WeaponSystem> myRockets;
    Ref<Object> target;  // what they home on
    float autoRocketDist = 0;
    Ref<CarAIControlVanto> aicar;
    Picture sprite1, sprite2;  // the marker out of range, which has an outline, and locked
    Ref<Object> crossHair;     // for aiming by hand, out of range
    Ref<Object> DestroyFire;

    bool isFinnished = false;

    void SecondBT() override;

    void onCreate() override;
    void beforeFirstFrame() override;
    void onFrame() override;

private:
    void aim();
    void wreckTank();
    void end() override;
};

// On a runaway car that a rocket throws into the air.
class NoEscapeOne : public Component {
public:
    bool isDead = false;

    void onContactBegin(const Contact& contact) override;
};

}  // namespace game
