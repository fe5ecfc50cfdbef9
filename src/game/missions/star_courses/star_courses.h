// The simplest missions, which no pad leads to: collect stars on the way to the end pad.
#pragma once

#include "game/core/pads/end_mission.h"
#include "game/missions/framework/companions.h"

namespace game {

class StarCourse : public Component, public RatedOnLanding {
public:
    void beforeFirstFrame() override;

    void getStar();
    void MissionOK() override;

protected:
    explicit StarCourse(const char* objective) : objective_(objective) {}

private:
    const char* objective_;
};

class ParcoursMain : public StarCourse {
public:
    ParcoursMain() : StarCourse("Go to the parking space") {}

    Ref<Object> ActiveThisone;  // shown with the mission, if set

    void onCreate() override;
};

class ParkingMain : public StarCourse {
public:
    ParkingMain() : StarCourse("Follow your friend") {}
};

class ParcoursStar : public MissionStar<ParcoursMain, UsedUpBy::anything> {};
class ParkingStar : public MissionStar<ParkingMain> {};

// A convoy's stars are only for show, and its finish is only a mark.
class convoyStar : public Component {
public:
    void onTriggerBegin(Collider& other) override;
};

class finishConvoyMission : public Component {};

}  // namespace game
