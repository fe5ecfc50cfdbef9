// Clearing the road: blast the heaps on it with rockets, then land on the end pad. The number of
// heaps gives the rating.
#pragma once

#include "game/core/pads/end_mission.h"
#include "game/helicopter/controls/second_button.h"
#include "game/missions/framework/intro_fly_by.h"

namespace engine {
class Body;
class SoundSource;
}  // namespace engine

namespace game {

class WeaponSystem;

class DemolitionHeli : public Component, public RatedOnLanding, public SecondButtonReceiver {
public:
    static constexpr int groupCount = 9;

    Ref<WeaponSystem> myRockets;
    Ref<Object> myBeacon;
    Ref<Object> CameraFirstPos, CameraFirstPosEnd;  // the fly-by's start, and what it looks at
    Ref<SoundSource> audioOk;
    bool JustRoad = false;  // the shorter help

    IntroFlyBy intro;
    int objectsDestroy = 0;
    bool finished = false;  // it has said that the road is clear
    bool isFinnished = false;

    void touchObject();
    void SecondBT() override;
    void MissionOK() override;

    void onCreate() override;
    void beforeFirstFrame() override;
    void onFrame() override;

private:
    MissionPartners partners;
};

// A heap, whose bodies are held in place until a rocket enters its trigger.
class DemolitionHeliOne : public Component {
public:
    Ref<DemolitionHeli> myDemoCount;
    std::vector<Ref<Body>> AllChildren;
    bool isDead = false;

    void onCreate() override;
    void beforeFirstFrame() override;
    void onTriggerBegin(Collider& other) override;
};

// A trigger for the heaps' pieces, which does nothing about them.
class loseMission : public Component {
public:
    Ref<DemolitionHeli> mission;
};

}  // namespace game
