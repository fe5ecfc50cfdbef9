// The briefing, on "LoadingMissionBox": the current mission's title, task, goals and best rating.
#pragma once

#include "engine/scene/object.h"
#include "game/menus/dialogs/rating_display.h"

namespace game {

class LoadingMissionGui : public Component, public RatingDisplay {
public:
    // The panel's two layouts. Nothing in the game leads to refuelling.
    static constexpr int briefing = 0;
    static constexpr int refuel = 1;

    Ref<TextWidget> NbMission, NameMission, Objective, Label1, Label2, Label3, Loading;
    Ref<Object> BtLoading, BtGo;
    Ref<Object> UILoadingMission, UIRefuel;

    // Of the refuel layout.
    Ref<ProgressBar> foregroundProgress;
    Ref<Object> BtGoFUEL, BtLoadingFUEL;
    Ref<TextWidget> LoadingFUEL, KMtext, Speedtext, Startext;
    float countLoading = 0;

    int typeLoading = briefing;

    void onCreate() override { setEnabled(false); }
    void onFrame() override;

    void showLoadingMission(bool yes, int type);

private:
    void describeMission();
    void offerGo(bool ready);

    float countLoading2 = 0;
    int StepLoading = 0;
};

}  // namespace game
