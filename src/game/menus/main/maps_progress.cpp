/*
 * Fills the four labels once, before the first frame, from the counts held by the checker; later
 * changes to the counts don't reach them. The totals, 20 and 90, are fixed text.
 */
#include "game/menus/main/maps_progress.h"

#include <fmt/core.h>

#include "engine/scene/object.h"
#include "game/core/stars/check_complete_levels.h"

namespace game {

void MapsProgress::beforeFirstFrame() {
    check = findOn<checkCompleteLevels>("GarageAnalyticsTest");
    check->checkArray();
    levels1->text = fmt::format("Missions: {}/20", check->completeMap1);
    levels2->text = fmt::format("Missions: {}/20", check->completeMap2);
    stars1->text = fmt::format("Stars: {}/90", check->stars1);
    stars2->text = fmt::format("Stars: {}/90", check->stars2);
}

}  // namespace game
