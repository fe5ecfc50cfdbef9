// The trigger at a map's hangar, which takes a helicopter that lands in it to the garage. It is a
// child of the mission manager's object.
#pragma once

#include "engine/scene/component.h"
#include "game/prelude.h"

namespace engine {
class ParticleEmitter;
}

namespace game {

class HelicopterController;
class ManageMission;

class HangarObj : public Component {
public:
    Ref<ParticleEmitter> emit1;

    void onCreate() override;
    void onTriggerStay(Collider& other) override;

private:
    Ref<HelicopterController> myCar;
    Ref<ManageMission> manageMission;
    bool isGoingOn = false;
};

}  // namespace game
