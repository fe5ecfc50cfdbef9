// The parts of the flight scene that a mission's script works with, and what every script asks of
// them. A script holds one, and fills it with find() when it is created.
#pragma once

#include "engine/scene/object.h"
#include "game/prelude.h"

namespace game {

class CameraMove;
class Clignote;
class HelicopterController;
class ManageGUI;
class ManageMission;
class PlayerMoveCopter2;
class Write;

struct MissionPartners {
    static MissionPartners find();

    Ref<Write> myWrite;
    Ref<ManageMission> manageMission;
    Ref<CameraMove> myCameraMove;
    Ref<Object> playerCamera;
    Ref<ManageGUI> myGui;
    Ref<Object> player;
    Ref<HelicopterController> myHeli;
    Ref<PlayerMoveCopter2> playerMove;
    Ref<Clignote> myWarn;  // the blinker of "EndMission", in a mission that has one

    // The text of that key as the objective: white, with the arrow to "Beacon".
    void showObjective(std::string_view key) const;

    // Likewise, followed by " : 2 / 5".
    void showTally(std::string_view key, long done, long total) const;

    // A help line, typed out. With no time it stays.
    void showHelp(std::string_view topic, int line, float time = 0, float delay = 0.5f) const;

    // Arms the end pad, points the arrow at it and says so, in one of Write's colours.
    void sendToEndPad(int color) const;

    void win(int rating) const;

    // The reason is shown under the loss title.
    void lose(std::string reason) const;
};

// A line of the list "level_help_message_" + topic.
std::string helpLine(std::string_view topic, int line);

// Asks that the helicopter be put there when the win screen is closed; an empty place asks nothing.
void requestPlaceAfterWin(Ref<Object> place);

}  // namespace game
