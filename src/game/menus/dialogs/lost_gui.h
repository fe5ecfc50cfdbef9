// The loss screen, on "LostBox". It opens a second after a failed mission or a crash.
#pragma once

#include "engine/scene/object.h"
#include "game/prelude.h"

namespace engine {
class TextWidget;
}

namespace game {

class Write;

class LostGui : public Component {
public:
    Ref<TextWidget> myRetry;
    Ref<Object> myBTAbortMission;
    Ref<Object> XPZi6;

    void onCreate() override;

    void showLost(bool yes);
    void onClick_Home();

private:
    void ShowLostDialog();

    Ref<Write> myWrite;
};

}  // namespace game
