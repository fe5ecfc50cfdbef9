// What stands below a RescueHeli and reports to it, besides the person.
#pragma once

#include "game/missions/rescue/hover_point.h"
#include "game/missions/rescue/rescue_heli.h"
#include "game/missions/storm/gusts.h"

namespace game {

class LadderCheck : public HoverPoint<RescueHeli> {};
class RescueHeliStar : public MissionStar<RescueHeli, UsedUpBy::anything> {};

// The slow zone, which there is no leaving before the rescue.
class SlowMode : public Companion<RescueHeli> {
public:
    void onTriggerBegin(Collider& other) override {
        if (isPlayer(other)) myMission->EnterSlowMode();
    }
};

// Rain and gusts, which rest while the person climbs.
class TempestSimple : public Companion<RescueHeli> {
public:
    bool findMission = false;  // only the sky, and no gusts
    Gusts gusts{{.verticalForce = 4200, .shortestCalm = 1}};

    void onCreate() override {
        Companion::onCreate();
        gusts.gather(*this);
        gusts.start();
    }

    void onStep() override {
        if (!findMission && myMission->Step != RescueHeli::stepManClimbLadder) gusts.blow();
    }

    void onDestroy() override { gusts.disperse(); }
};

}  // namespace game
