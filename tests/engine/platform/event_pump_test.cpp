/*
 * Pushes made-up events into SDL's own queue, lets the pump read them and checks what comes out:
 * application events as the pump's return value, and keys, touches and tilt as state read from the
 * input once its frame has begun.
 */
#include "engine/platform/event_pump.h"

#include <SDL.h>
#include <gmock/gmock.h>

#include "engine/platform/window.h"

namespace engine {
namespace {

class SystemEvents : public testing::Test {
protected:
    // Empties the queue of whatever was there after the window was made, so that a test sees only
    // its own events.
    SystemEvents() { pump.pump(); }

    std::vector<ApplicationEvent> runFrameWith(std::vector<SDL_Event> events) {
        for (SDL_Event& event : events) SDL_PushEvent(&event);
        std::vector<ApplicationEvent> result = pump.pump();
        input.beginFrame(1);
        return result;
    }

    static SDL_Event keyDown(SDL_Scancode key, bool repeat = false) {
        // The braces around key fill only the scancode, the first field of keysym, so a key must
        // be told by its place on the keyboard and not by its symbol.
        return {
            .key = {.type = SDL_KEYDOWN, .state = SDL_PRESSED, .repeat = repeat, .keysym = {key}}};
    }
    static SDL_Event mouseDown(Uint8 button, int x, int y) {
        return {.button = {.type = SDL_MOUSEBUTTONDOWN,
                           .button = button,
                           .state = SDL_PRESSED,
                           .x = x,
                           .y = y}};
    }
    static SDL_Event windowEvent(Uint8 what) {
        return {.window = {.type = SDL_WINDOWEVENT, .event = what}};
    }

    // The window has to be declared before the pump, which is built from it.
    Window window{{.screenWidth = 320, .screenHeight = 200, .offscreen = true}};
    Input input{/*touchScreen=*/true};
    EventPump pump{window, /*readTilt=*/true};
};

TEST_F(SystemEvents, KeysDriveTheirAxesAndARepeatIsNoPress) {
    runFrameWith({keyDown(SDL_SCANCODE_UP), keyDown(SDL_SCANCODE_LEFT), keyDown(SDL_SCANCODE_S),
                  keyDown(SDL_SCANCODE_D), keyDown(SDL_SCANCODE_SPACE),
                  keyDown(SDL_SCANCODE_ESCAPE, /*repeat=*/true)});
    EXPECT_EQ(Vec2(input.axis(Axis::horizontal), input.axis(Axis::vertical)), Vec2(-1, 1));
    EXPECT_EQ(Vec2(input.axis(Axis::horizontal2), input.axis(Axis::vertical2)), Vec2(1, -1));
    EXPECT_TRUE(input.pressed(Button::brake));
    EXPECT_FALSE(input.pressed(Button::back));
}

TEST_F(SystemEvents, ThePrimaryMouseButtonIsAFingerCountedFromTheBottom) {
    // The right button leaves no touch. SDL counts y from the top, so 50 in a window 200 high
    // becomes 150.
    runFrameWith({mouseDown(SDL_BUTTON_RIGHT, 1, 1), mouseDown(SDL_BUTTON_LEFT, 80, 50)});
    EXPECT_THAT(input.touches(),
                testing::ElementsAre(testing::FieldsAre(0, Vec2(80, 150), Touch::Phase::began)));
}

TEST_F(SystemEvents, ADeviceHeldUprightFeelsGravityTowardTheBottomOfItsScreen) {
    // At rest a sensor reports the push that holds it up, so the reading is +g along y and the
    // tilt is its opposite, in units of g.
    runFrameWith({{.sensor = {.type = SDL_SENSORUPDATE, .data = {0, SDL_STANDARD_GRAVITY, 0}}}});
    EXPECT_EQ(input.tilt(), Vec3(0, -1, 0));
}

TEST_F(SystemEvents, FocusAndClosingAreTheApplicationsPauseAndEnd) {
    using enum ApplicationEvent;
    // Moving the window yields nothing, and minimizing it pauses just as losing the focus does.
    EXPECT_THAT(runFrameWith({windowEvent(SDL_WINDOWEVENT_FOCUS_LOST),
                              windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED),
                              windowEvent(SDL_WINDOWEVENT_MOVED),
                              windowEvent(SDL_WINDOWEVENT_MINIMIZED),
                              {.type = SDL_QUIT}}),
                testing::ElementsAre(paused, resumed, paused, closed));
}

}  // namespace
}  // namespace engine
