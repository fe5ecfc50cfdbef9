/*
 * Touching a load that can be lifted hangs it from this object's body, and DettachObj lets go of
 * all loads at once. isMagnet, the button's picture and the list of loads change together in both.
 */
#include "game/helicopter/equipment/aimant.h"

#include <utility>

#include "engine/physics/body.h"
#include "engine/physics/contact.h"
#include "game/core/flow/shared_sounds.h"
#include "game/core/state/phase.h"
#include "game/helicopter/equipment/can_magnet.h"
#include "game/interface/manage_gui.h"
#include "game/missions/lifting/wreck_main.h"

namespace game {

void Aimant::beforeFirstFrame() {
    myGui = findOn<ManageGUI>("GuiControl");
    myGui->RefreshSecondBTTexture(false);
    // Stays empty in other missions, which AttachObject checks before reporting a car.
    if (currentMissionType() == Config::typeWreck) myWreckMission = findOn<WreckMain>("Mission");
}

void Aimant::onContactBegin(const Contact& contact) {
    if (const Ref<CanMagnet> load = loadOf(contact.other)) AttachObject(*load);
}

void Aimant::AttachObject(CanMagnet& load) {
    if (load.isConnect || load.isInTrash || load.countBeforeConnect != 0) return;
    isMagnet = true;
    playOwnSound(*this);
    load.hangFrom(*object().get<Body>());
    myGui->RefreshSecondBTTexture(true);
    if (myWreckMission) myWreckMission->AttachCar();
    AttachedObj.push_back(load);
}

void Aimant::DettachObj() {
    if (isMagnet) playOwnSound(*this);
    // The list is emptied before the first drop, so nothing that a drop sets off can change the
    // list being walked.
    for (const Ref<CanMagnet>& load : std::exchange(AttachedObj, {})) {
        // A load may have been destroyed while it hung.
        if (load) load->drop();
    }
    isMagnet = false;
    myGui->RefreshSecondBTTexture(false);
}

}  // namespace game
