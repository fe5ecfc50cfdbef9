/*
 * Puts two ways to the garage on the canvas: a plain button, and a box that invites the player
 * there. Both end in the same handler of PauseGui, which the box reaches through the mission
 * manager. The manager's `pause` must therefore be set before the invitation is built.
 */
#include "content/screens/dialogs/panels.h"
#include "game/core/flow/manage_mission.h"
#include "game/menus/dialogs/pause_gui.h"

namespace content {
namespace {

Handler leaveForGarage(PauseGui& pause) {
    return Handler::of("onClick_GarageGameplay", pause, &PauseGui::onClick_GarageGameplay);
}

Handler acceptInvitation(ManageMission& missions) {
    const Handler accept = Handler::of("clickOk", missions, &ManageMission::clickOk);
    // Keeps the name clickOk but runs two actions in turn, the manager's answer first and the way
    // to the garage after it. The pause component is looked up now, not at the click.
    return {accept.name, [accept, leave = leaveForGarage(*missions.pause)] {
                accept.action();
                leave.action();
            }};
}

}  // namespace

Object& addGarageButton(Object& canvas, PauseGui& pause) {
    // Below the minimap, also where a squarish screen makes that tall.
    return addButton(canvas, {Align::topRight, {-10, 144}, {52, 52}},
                     {leaveForGarage(pause), "garage"});
}

Object& addGarageInvitation(Object& canvas, ManageMission& missions) {
    constexpr Vec2 buttonSize{166, 48};
    Object& box = addBox(canvas, "GarageMessage", {Align::centre, {0, -56}, {390, 176}});
    addHeading(box, "garage");
    addLabel(box, "garage_invitation", Layout::filling({22, 32, 22, 74}), look::paragraph(18));
    addButton(
        box, {Align::bottomLeft, {22, -20}, buttonSize},
        {Handler::of("clickCancel", missions, &ManageMission::clickCancel), "cross", "not_now"});
    addButton(box, {Align::bottomRight, {-22, -20}, buttonSize},
              {acceptInvitation(missions), "garage", "ok", Tone::green});
    return box;
}

}  // namespace content
