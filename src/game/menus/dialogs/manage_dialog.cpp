/*
 * Sets all four panels in one pass, so opening one closes the others, and hiding any one hides
 * them all with the canvas.
 */
#include "game/menus/dialogs/manage_dialog.h"

#include "game/services/analytics/analytics.h"

namespace game {

void ManageDialog::showPause(bool yes) {
    show(PauseUI, yes);
    if (yes) reportScreen("Pause");
}

void ManageDialog::show(Ref<Object> wanted, bool yes) {
    Canvas->setActive(yes);
    for (const Ref<Object>& panel : {PauseUI, WinUI, LostUI, LoadingMission}) {
        panel->setActive(yes && panel == wanted);
    }
}

}  // namespace game
