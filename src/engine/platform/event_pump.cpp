/*
 * Empties SDL's event queue on each pump and looks at every event twice: reportInput passes keys,
 * pointers and tilt to the Input, while applicationEventOf picks out closing and changes of focus
 * for the caller. Pointer positions go through the window to the screen's coordinates and are then
 * flipped, so that y counts from the bottom.
 */
#include "engine/platform/event_pump.h"

#include <SDL.h>

#include "engine/platform/window.h"

namespace engine {
namespace {

using Kind = PointerEvent::Kind;

// Keys are bound by their place on the keyboard, whatever letters its layout gives them.
struct AxisKeys {
    Axis axis;
    SDL_Scancode negative;
    SDL_Scancode positive;
};

constexpr AxisKeys axisKeys[] = {
    {Axis::vertical, SDL_SCANCODE_DOWN, SDL_SCANCODE_UP},
    {Axis::horizontal, SDL_SCANCODE_LEFT, SDL_SCANCODE_RIGHT},
    {Axis::vertical2, SDL_SCANCODE_S, SDL_SCANCODE_W},
    {Axis::horizontal2, SDL_SCANCODE_A, SDL_SCANCODE_D},
};

void reportKey(const SDL_KeyboardEvent& event) {
    // The system repeats a held key, and without this check holding the space bar would report one
    // press after another.
    if (event.repeat) return;
    const SDL_Scancode key = event.keysym.scancode;
    const bool down = event.state == SDL_PRESSED;
    for (const AxisKeys& keys : axisKeys) {
        // An axis needs the release as well as the press, to know how long its key is held.
        if (key == keys.negative) input().reportKey(keys.axis, KeyAxis::End::negative, down);
        if (key == keys.positive) input().reportKey(keys.axis, KeyAxis::End::positive, down);
    }
    // Buttons are reported as single presses, so a release goes no further.
    if (!down) return;
    if (key == SDL_SCANCODE_SPACE) input().reportPress(Button::brake);
    if (key == SDL_SCANCODE_ESCAPE || key == SDL_SCANCODE_AC_BACK)
        input().reportPress(Button::back);
}

// The sensor measures the push that holds the device up, which is opposite to gravity.
void reportTilt(const SDL_SensorEvent& event) {
    // SDL measures in metres per second squared, and the division makes that multiples of gravity:
    // a device lying face up reads about (0, 0, 9.8) and is reported as (0, 0, -1).
    input().reportTilt(-Vec3(event.data[0], event.data[1], event.data[2]) / SDL_STANDARD_GRAVITY);
}

std::optional<ApplicationEvent> applicationEventOf(const SDL_Event& event) {
    if (event.type == SDL_QUIT) return ApplicationEvent::closed;
    if (event.type != SDL_WINDOWEVENT) return std::nullopt;
    switch (event.window.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
        // Minimizing may bring a loss of focus too, so the caller can be told of a pause twice.
        // Only regained focus resumes.
        case SDL_WINDOWEVENT_MINIMIZED:
            return ApplicationEvent::paused;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            return ApplicationEvent::resumed;
        default:
            return std::nullopt;
    }
}

// Opens the first accelerometer, or gives null if sensors cannot be started or none is there. The
// pump then gets no tilt, and its unique_ptr does not call SDL_SensorClose on null.
SDL_Sensor* openAccelerometer() {
    if (SDL_InitSubSystem(SDL_INIT_SENSOR) != 0) return nullptr;
    for (int index = 0; index < SDL_NumSensors(); ++index) {
        if (SDL_SensorGetDeviceType(index) == SDL_SENSOR_ACCEL) return SDL_SensorOpen(index);
    }
    return nullptr;
}

}  // namespace

EventPump::EventPump(const Window& window, bool readTilt)
    : window_(window), accelerometer_(readTilt ? openAccelerometer() : nullptr, SDL_SensorClose) {
    // The Input makes the pointer and the fingers stand in for each other; SDL must not do so too.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // The game takes no text, and an input method would swallow held keys.
    SDL_StopTextInput();
}

std::vector<ApplicationEvent> EventPump::pump() {
    std::vector<ApplicationEvent> events;
    // Polls until the queue is empty, so nothing waits for the next frame, and keeps the
    // application's events in the order they came.
    for (SDL_Event event; SDL_PollEvent(&event);) {
        reportInput(event);
        if (const auto found = applicationEventOf(event)) events.push_back(*found);
    }
    return events;
}

void EventPump::reportInput(const SDL_Event& event) const {
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            return reportKey(event.key);
        case SDL_MOUSEMOTION:
            return reportMouse(Kind::move, event.motion.x, event.motion.y);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Other buttons are dropped, so that only the left one acts as a pointer going down or
            // up.
            if (event.button.button != SDL_BUTTON_LEFT) return;
            return reportMouse(event.button.state == SDL_PRESSED ? Kind::down : Kind::up,
                               event.button.x, event.button.y);
        case SDL_FINGERDOWN:
            return reportFinger(Kind::down, event);
        case SDL_FINGERMOTION:
            return reportFinger(Kind::move, event);
        case SDL_FINGERUP:
            return reportFinger(Kind::up, event);
        case SDL_SENSORUPDATE:
            return reportTilt(event.sensor);
        default:
            return;
    }
}

void EventPump::reportMouse(Kind kind, int x, int y) const {
    input().report({kind, fromBottomLeft(window_.toScreen(Vec2(x, y)))});
}

void EventPump::reportFinger(Kind kind, const SDL_Event& event) const {
    const SDL_TouchFingerEvent& finger = event.tfinger;
    if (SDL_GetTouchDeviceType(finger.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;  // a touchpad
    // Numbered from 1, since the mouse is finger 0.
    const int number = 1 + static_cast<std::uint16_t>(finger.fingerId);
    // SDL gives a finger's place as fractions of the window, unlike the mouse's, hence the other
    // conversion. The id is cut to 16 bits before 1 is added, so the number lies between 1 and
    // 65536 and cannot be the mouse's 0.
    input().report({kind, fromBottomLeft(window_.fractionToScreen({finger.x, finger.y})), number});
}

Vec2 EventPump::fromBottomLeft(Vec2 fromTopLeft) const {
    // On a screen 720 high, a point 20 below the top becomes 700.
    return {fromTopLeft.x, window_.screenSize().y - fromTopLeft.y};
}

}  // namespace engine
