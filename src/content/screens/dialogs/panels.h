// The looks of each dialog. Each function adds one panel to the canvas, and hands its widgets to
// the component that fills them in. All leave the top of the screen to the text layer.
#pragma once

#include "content/screens/pieces.h"

namespace game {
class LoadingMissionGui;
class LostGui;
class ManageMission;
class PauseGui;
class WinGui;
}  // namespace game

namespace content {

Object& addPausePanel(Object& canvas, PauseGui& pause);

Object& addBriefingPanel(Object& canvas, LoadingMissionGui& briefing, ManageMission& missions);
Object& addWinPanel(Object& canvas, WinGui& win, ManageMission& missions);
Object& addLossPanel(Object& canvas, LostGui& lost, ManageMission& missions);

Object& addGarageButton(Object& canvas, PauseGui& pause);
Object& addGarageInvitation(Object& canvas, ManageMission& missions);

}  // namespace content
