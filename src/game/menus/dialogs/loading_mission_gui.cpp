/*
 * Fills and opens the briefing, with a loading button in place of the go button at first. Opening
 * enables the component; its first frame callback then swaps the buttons and disables it again, so
 * the callback runs once per opening.
 */
#include "game/menus/dialogs/loading_mission_gui.h"

#include "game/core/state/config.h"
#include "game/core/state/progress.h"
#include "game/interface/localisation/zq_localization.h"
#include "game/menus/dialogs/manage_dialog.h"
#include "game/menus/loading_dots.h"
#include "game/services/cross_promotion/xpz_manager.h"

namespace game {

void LoadingMissionGui::showLoadingMission(bool yes, int type) {
    object().findAbove<ManageDialog>()->showLoadingMission(yes);
    typeLoading = type;
    if (!yes) return XPZ_Manager::RefreshBanners(0, 1, false, nullptr);

    UILoadingMission->setActive(type == briefing);
    UIRefuel->setActive(type == refuel);
    if (type == briefing) describeMission();
    countLoading2 = 0;
    StepLoading = 0;
    offerGo(false);
}

void LoadingMissionGui::describeMission() {
    const int id = Config::currentMISSION->Id;
    NbMission->text = localised("level_titles", id - 1);
    NameMission->text.clear();
    showRating(bestRating(id));
    showGoals();

    const std::string description = "level_description_" + std::to_string(id - 1);
    int line = 0;
    // The order of the labels is the order of the description's lines, from 0 to 3.
    for (const auto& label : {Objective, Label1, Label2, Label3})
        label->text = localised(description, line++);
}

void LoadingMissionGui::onFrame() {
    animateLoadingDots(*Loading, StepLoading, countLoading2);
    offerGo(true);
}

void LoadingMissionGui::offerGo(bool ready) {
    setEnabled(!ready);
    BtGo->setActive(ready);
    BtLoading->setActive(!ready);
}

}  // namespace game
