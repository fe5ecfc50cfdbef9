/*
 * Takes the helicopter from the player at a hover point and gives it back, with setHeld()
 * switching controls, display and drag together for both directions.
 */
#include "game/missions/rescue/hover_point.h"

#include "engine/ui/widgets/screen_picture.h"
#include "game/core/state/config.h"
#include "game/helicopter/camera/camera_move.h"
#include "game/helicopter/flight/helicopter_controller.h"
#include "game/interface/manage_gui.h"

namespace game {
namespace {

constexpr float holdingDrag = 5;

void setHeld(const MissionPartners& partners, bool held) {
    partners.myGui->AllControls->setActive(!held);
    Config::showGUI = !held;
    partners.myHeli->ForceDrag = held ? holdingDrag : 0;
}

}  // namespace

void holdAtHoverPoint(const MissionPartners& partners, Object& point) {
    setHeld(partners, true);
    partners.myGui->guiBreak->object().setActive(false);
    partners.player->place(point.position(), point.rotation());
    partners.player->markJump();
    point.setActive(false);
}

void releaseFromHoverPoint(const MissionPartners& partners, Vec3 destination) {
    setHeld(partners, false);
    partners.myCameraMove->StopDecroche(true);
    // The height difference is dropped, so a destination far below still gives a level heading.
    // Neither the point nor guiBreak is switched on again here.
    partners.player->setRotation(facing(flat(destination - partners.player->position())));
}

}  // namespace game
