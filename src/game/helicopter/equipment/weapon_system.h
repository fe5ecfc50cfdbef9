// The rocket pod that a mission brings along. It rides under the helicopter, fires its four rockets
// in turn, one every two seconds at most, and reloads after the last.
#pragma once

#include "engine/scene/object.h"
#include "engine/scene/template.h"
#include "game/prelude.h"

namespace game {

class HelicopterController;
class ManageGUI;

class WeaponSystem : public Component {
public:
    Ref<Object> m1, m2, m3, m4;  // the rockets on show
    Template RocketT;
    Ref<Object> ViseurPos;      // the sight, which is kept ahead of the pod
    Ref<Object> currentTarget;  // without one, rockets fly straight
    bool isCarMission = false;  // faster and nimbler rockets

    int currentM = 0;
    float timeBeforeLaunch = 0;

    void Launch();
    void Reload();

    // The rocket that the next launch fires, from its own place on the pod.
    const Object& nextRocket() const;

    void onCreate() override;
    void beforeFirstFrame() override;
    void onFrame() override;

private:
    Vec3 takeNextRocket();

    Ref<ManageGUI> myGui;
    Ref<HelicopterController> myHeli;
    Ref<Object> Target;
};

}  // namespace game
