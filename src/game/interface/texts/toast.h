// A short message that pops up for a few seconds. Its object must be active when the scene is
// created; it is then reached through Config::myToast.
#pragma once

#include "engine/ui/widgets/displays.h"
#include "game/prelude.h"

namespace game {

class Toast : public Component {
public:
    void showToast(std::string msg);

    void onCreate() override;
    void onFrame() override;

private:
    float count = 0;  // seconds left
    Ref<TextWidget> toastText;
};

}  // namespace game
