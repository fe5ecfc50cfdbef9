/*
 * Starts the button on the screen rectangle of its own picture, read once in StartMe.
 */
#include "game/helicopter/controls/gui_button.h"

#include "engine/scene/object.h"
#include "engine/ui/widgets/screen_picture.h"

namespace game {

void GuiButton::StartMe() {
    myGui = object().get<ScreenPicture>();
    start(myGui->screenRect());
}

}  // namespace game
