// Two opposed keys made into a value that ramps between -1 and 1, and returns to exactly 0.
#pragma once

#include <optional>

namespace engine {

class KeyAxis {
public:
    enum class End { negative, positive };

    void setKey(End end, bool down);
    // Stays at the value, with no ramp, until a key changes.
    void hold(float value);
    void release() { *this = {}; }

    // Moves toward what the keys ask for, and gives the new value.
    float advance(float seconds);

private:
    bool negativeDown_ = false;
    bool positiveDown_ = false;
    std::optional<float> held_;
    float value_ = 0;
};

}  // namespace engine
