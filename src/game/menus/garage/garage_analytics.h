// The invitation to the garage, made once to a player who has flown ten minutes without a visit,
// and the reports of what the player then does. The mission manager runs the countdown.
#pragma once

#include "engine/process_wide.h"
#include "engine/scene/component.h"
#include "game/prelude.h"

namespace game {

class GarageAnalytics : public Component {
public:
    // Before the mission manager asks whether to count down.
    static constexpr int priority = -40;

    static inline float& gameplayTime = processWide(0.0f);  // seconds until the invitation
    static inline bool& showedGarage = processWide(false);
    static inline bool& visitedGarage = processWide(false);
    static inline bool& startSession = processWide(false);  // the next visit follows the invitation
    static inline int& stepAction = processWide(0);

    // The helicopter that the next visit should show, counted from 0; 0 asks for none.
    static inline int& heliName = processWide(0);

    void onCreate() override;

    static void ShowMessage();
    static void messageOk();
    static void messageCancel();

    // The helicopter is counted from 0.
    static void buyCarAfterMessage(int numberCar);
    static void ChangeColorAfterMessage(int numberCar);
    static void JustExitGarage();
};

}  // namespace game
