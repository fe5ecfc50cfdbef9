/*
 * Puts the fuel into the preferences after the records, so that the one save at the end covers it;
 * myTool must be set.
 */
#include "game/menus/display/ui_active.h"

#include "engine/log.h"
#include "engine/storage/preferences.h"
#include "game/core/state/config.h"
#include "game/interface/gauges/tool_board.h"

namespace game {

void UIActive::onEnable() {
    if (Config::DEBUG)
        logInfo("Distance {} km, top speed {}", Config::DistanceKM, Config::MaxSpeed);
    ToolBoard::storeRecords();
    preferences().setNumber("fuel", myTool->FillFuelCL);
    preferences().save();
}

}  // namespace game
