// Carries what the system reports (keys, mouse, fingers, tilt) into the Input, and tells what
// became of the application itself.
#pragma once

#include <memory>
#include <vector>

#include "engine/input/input.h"

union SDL_Event;
struct _SDL_Sensor;

namespace engine {

class Window;

enum class ApplicationEvent { paused, resumed, closed };

class EventPump {
public:
    // With `readTilt`, it listens to the machine's accelerometer if there is one.
    EventPump(const Window& window, bool readTilt);

    std::vector<ApplicationEvent> pump();

private:
    void reportInput(const SDL_Event& event) const;
    void reportMouse(PointerEvent::Kind kind, int x, int y) const;
    void reportFinger(PointerEvent::Kind kind, const SDL_Event& event) const;
    Vec2 fromBottomLeft(Vec2 fromTopLeft) const;

    const Window& window_;
    std::unique_ptr<_SDL_Sensor, void (*)(_SDL_Sensor*)> accelerometer_;
};

}  // namespace engine
