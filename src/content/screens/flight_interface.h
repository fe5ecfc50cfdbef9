// All that lies over the view in flight, but for the dialogs.
#pragma once

#include "content/prelude.h"
#include "engine/scene/object.h"
#include "engine/ui/picture.h"

namespace game {
class ToolBoard;
}

namespace content {

struct FlightInterfaceDefinition {
    int map = 1;
    Picture mapPicture;        // from above, north up, 3000 m square around the origin
    Ref<Object> garageButton;  // if there is one: hidden while the whole map shows
};

// Adds the text layer and its instruction panel to "Main Camera". "Player" must exist by the time
// it is created.
void addTextLayer(Object& mainCamera);

// Makes "AllControls", with the pads, buttons, map and instruments, and then "GuiControl". Returns
// the information board, whose fuel level the dialogs store.
ToolBoard& addFlightControls(const FlightInterfaceDefinition& definition);

// Makes the toast that Config::myToast refers to.
void addToast();

}  // namespace content
