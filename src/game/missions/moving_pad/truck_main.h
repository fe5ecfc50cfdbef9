// Land on a moving truck or boat before it arrives, backwards for three stars; no pad leads to it.
// Its own object is the landing pad, with a solid collider and a trigger for the slow zone, and is
// carried along on the vehicle.
#pragma once

#include "engine/scene/template.h"
#include "game/missions/framework/intro_fly_by.h"
#include "game/missions/framework/slow_flight.h"

namespace game {

class AIMain;
class BoatMove;

class TruckMain : public Component {
public:
    Ref<Object> myTruckPad;  // where the pad lies on the vehicle
    bool isBoat = false;
    Ref<AIMain> myCar;
    Ref<BoatMove> myBoat;
    Ref<Object> CameraFirstPos;
    Ref<Object> ForcePositionCopter;
    Template FixLevel11;  // left in the scene at the win, if set

    IntroFlyBy intro;
    int nbCol = 0;  // colliders of the helicopter in the slow zone
    float mytime = 0;
    bool isFinnished = false;

    void onCreate() override { partners_ = MissionPartners::find(); }
    void beforeFirstFrame() override;
    void onStep() override;
    void onFrame() override;
    void onTriggerBegin(Collider& other) override;
    void onTriggerEnd(Collider& other) override;
    void onContactStay(const Contact& contact) override;

    void EnterSlowMode();
    void ExitSlowMode();

private:
    const Object& vehicle() const;
    void land();
    void rate() const;

    MissionPartners partners_;
    SlowFlight slowFlight_;
};

}  // namespace game
