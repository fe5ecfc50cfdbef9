// The loop of a flight scene, on "Player". It opens the scene, polls the touch or key input every
// frame, answers the back key as the phase demands, and pauses when the application does.
#pragma once

#include "engine/scene/object.h"
#include "game/prelude.h"

namespace game {

class InputClavier;
class InputTactil;
class PauseGui;

class MyGame : public Component {
public:
    // Only the one that suits the device is set.
    Ref<InputClavier> inClavier;
    Ref<InputTactil> inTactil;

    Ref<PauseGui> pauseMenu;
    Ref<Object> allControl;

    // The controls appear a second after the scene begins.
    float wait2sec = 0;
    bool mustWait = true;

    void onCreate() override;
    void beforeFirstFrame() override;
    void onFrame() override;
    void onApplicationPause(bool isPause) override;

private:
    void startInput();
    void countDownToControls();
    void answerBackKey();
};

}  // namespace game
