// The magnet. It takes hold of every load that it touches, and lets go of all at once.
#pragma once

#include "game/helicopter/equipment/hanging_gear.h"

namespace game {

class CanMagnet;
class ManageGUI;
class WreckMain;

class Aimant : public HangingGear {
public:
    bool isMagnet = false;  // it holds something
    std::vector<Ref<CanMagnet>> AttachedObj;

    void beforeFirstFrame() override;
    void onContactBegin(const Contact& contact) override;

    void AttachObject(CanMagnet& load);
    void DettachObj();

private:
    Ref<ManageGUI> myGui;
    Ref<WreckMain> myWreckMission;
};

}  // namespace game
