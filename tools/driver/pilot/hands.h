// How the test pilot works the controls: by the keys' axes, or on a touch device by two thumbs on
// the pads and by tilt, as the control mode has them.
#pragma once

#include "driver/driver.h"
#include "driver/pilot/sticks.h"

namespace engine {
class ScreenPicture;
}

namespace tools {

// What it does shows in the next frame.
class Hands {
public:
    explicit Hands(Driver& driver) : driver_(driver) {}
    ~Hands() { letGo(); }

    void hold(const Sticks& sticks);
    void letGo();
    void pressSecondButton();

private:
    struct Thumb {
        int finger;
        std::optional<engine::Vec2> position;  // while it is down
    };

    void holdKeys(const Sticks& sticks);
    void holdPads(const Sticks& sticks);
    void push(Thumb& thumb, const engine::ScreenPicture& pad, engine::Vec2 deflection);
    void lift(Thumb& thumb);
    void tilt(float forward, float turn);

    Driver& driver_;
    Thumb left_{1}, right_{2};
};

}  // namespace tools
