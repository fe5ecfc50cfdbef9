// Shows at most one of a flight scene's four panels. It sits above the components that fill them.
#pragma once

#include "engine/scene/object.h"
#include "game/prelude.h"

namespace game {

class ManageDialog : public Component {
public:
    // Seconds in which the player sees what happened before the win or loss panel covers it.
    static constexpr float resultDelay = 1;

    Ref<Object> Canvas, PauseUI, WinUI, LostUI, LoadingMission;

    void showPause(bool yes);
    void showWin(bool yes) { show(WinUI, yes); }
    void showLost(bool yes) { show(LostUI, yes); }
    void showLoadingMission(bool yes) { show(LoadingMission, yes); }

private:
    void show(Ref<Object> wanted, bool yes);
};

}  // namespace game
