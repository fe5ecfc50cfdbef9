/*
 * Draws a row of buttons at the top of the screen to step a pad number, go to that pad's respawn
 * point or clear the preferences. The number counts from 1 in the order in which the pads are
 * found below "Missions", so it need not equal a pad's ID.
 */
#include "game/core/diagnostics/debug_mission.h"

#include "engine/storage/preferences.h"
#include "engine/ui/painter.h"
#include "game/core/catalogue/init_missions.h"
#include "game/core/pads/start_mission.h"
#include "game/core/state/phase.h"
#include "game/core/utilities/number_text.h"
#include "game/core/utilities/orrin_utils.h"
#include "game/helicopter/flight/helicopter_controller.h"
#include "game/interface/interface_scale.h"
#include "game/world/quality/manage_quality.h"

namespace game {

void DebugMission::onCreate() {
    myPlayer = findObject("Player");
    myHeli = myPlayer->get<HelicopterController>();
    allLevelPositions = findObject("Missions")->findAllBelow<StartMission>();
}

void DebugMission::onDraw(Painter& painter) {
    const float width = 0.1f * screenWidth(), height = 0.3f * width;
    // Columns are counted in cell widths from a third of the screen. On a screen 1000 wide a cell
    // is 100 by 30, and column 1.1 begins at about 443.
    const auto cell = [=](float column) {
        return Rect{screenWidth() / 3 + column * width, 0, width, height};
    };
    const auto button = [&](float column, const char* text) {
        return painter.button(cell(column), text, Config::guiskin->button, text);
    };
    const Style& label = Config::guiskin->style("GameLabelMission");

    painter.setDepth(boardDepth);
    if (button(0, "--")) choose(nbmission - 1);
    if (button(1.1f, "++")) choose(nbmission + 1);
    painter.label(cell(2.2f), std::to_string(nbmission), label);
    if (button(3, "GO")) jumpToPad();
    if (button(4.2f, "Reset")) preferences().clear();
    painter.label({0.25f * screenWidth(), 0, width, height}, plainText(myHeli->FORWARD_MAXSPEED),
                  label);
}

void DebugMission::choose(int pad) {
    nbmission = pad;
    Config::debugint = nbmission / 10;
}

void DebugMission::jumpToPad() {
    // The buttons let the number run past both ends, so it is checked here, before it serves as an
    // index.
    if (nbmission < 1 || nbmission > std::ssize(allLevelPositions)) return;
    myPlayer->setPosition(allLevelPositions[nbmission - 1]->ReSpawn->position());
    requestRefreshPulse();
}

void DebugCar::onCreate() {
    Config::currentMISSION = &catalogueEntry(1);
    Config::nbMission = OrrinUtils::MissionGetPosFromId(1) + 1;
}

}  // namespace game
