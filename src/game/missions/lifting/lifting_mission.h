// What the missions with the magnet have in common: loads below "AllMagnet", a zone that takes each
// from the magnet, and the end pad when all have been delivered. Config::currentScore2 counts them.
#pragma once

#include <utility>

#include "game/helicopter/controls/second_button.h"
#include "game/helicopter/equipment/can_magnet.h"
#include "game/missions/framework/companions.h"
#include "game/missions/framework/gear_mission.h"

namespace engine {
class SoundSource;
}

namespace game {

class Aimant;

class LiftingMission : public GearMission, public SecondButtonReceiver {
public:
    static constexpr float introSeconds = 12;

    Ref<Aimant> myAimant;
    Ref<SoundSource> audioOk;
    std::vector<Ref<CanMagnet>> allChildren;

    void onCreate() override;
    void onFrame() override;

    void SecondBT() override;
    void OneMoreTrash();
    virtual void missionPREOK();
};

// Where loads are to be brought, for a script with OneMoreTrash(). Each counts once.
template <class Script>
class DeliveryZone : public Companion<Script> {
public:
    void onTriggerBegin(Collider& other) override {
        const Ref<CanMagnet> load = loadOf(other);
        if (load && !std::exchange(load->isInTrash, true)) this->myMission->OneMoreTrash();
    }
};

}  // namespace game
