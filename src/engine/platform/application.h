// The engine in a window, with a player at the controls.
#pragma once

#include "engine/engine.h"
#include "engine/platform/event_pump.h"
#include "engine/platform/window.h"

namespace engine {

struct ApplicationDefinition {
    std::string title;
    std::string icon;  // a drawing among the assets, "img/verandel.svg"
    bool fullscreen = false;
    // The display's dots per inch and the opener of links are filled in.
    DeviceDefinition device;
};

class Application {
public:
    // Throws WindowError.
    explicit Application(const ApplicationDefinition& definition);

    // Runs frames until the game quits, the window is closed or a signal asks for a stop.
    void run();

private:
    void takeEvents();

    Window window_;
    Engine engine_;
    EventPump events_;
};

}  // namespace engine
