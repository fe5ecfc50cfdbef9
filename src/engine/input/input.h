// The player's input. The window's events, or a test, report what happens whenever it happens;
// `beginFrame` gathers that into one record, which stays the same for the whole frame.
// Positions are screen pixels from the bottom left.
#pragma once

#include <optional>
#include <vector>

#include "engine/input/input_frame.h"
#include "engine/input/key_axis.h"
#include "engine/service.h"

namespace engine {

struct PointerEvent {
    enum class Kind { down, move, up, cancel };

    Kind kind = Kind::move;
    Vec2 position{0};
    int finger = 0;  // The mouse is finger 0.
};

class Input : public Service<Input> {
public:
    explicit Input(bool touchScreen = false) : touchScreen_(touchScreen) {}

    // From -1 to 1.
    float axis(Axis axis) const { return frame_.axes[static_cast<int>(axis)]; }
    // Whether the button went down in this frame.
    bool pressed(Button button) const { return frame_.presses[static_cast<int>(button)]; }
    const Pointer& pointer() const { return frame_.pointer; }
    const std::vector<Touch>& touches() const { return frame_.touches; }
    Vec3 tilt() const { return frame_.tilt; }

    // What is reported here shows from the next frame on.
    void report(const PointerEvent& event) { events_.push_back(event); }
    void reportKey(Axis axis, KeyAxis::End end, bool down);
    void reportPress(Button button) { presses_[static_cast<int>(button)] = true; }
    void reportTilt(Vec3 gravity) { tilt_ = gravity; }
    // Holds the axis at the value, with no ramp.
    void holdAxis(Axis axis, float value) { axes_[static_cast<int>(axis)].hold(value); }
    // Lets go of every key and cancels every finger: their release would go to another window.
    void releaseAll();

    // Takes unscaled seconds, so that keys ramp down during a pause too.
    void beginFrame(float seconds);

private:
    void ageFingers();
    void applyEvents();
    bool mustWait(const PointerEvent& event);
    void applyToFingers(const PointerEvent& event);
    void applyToPointer(const PointerEvent& event);
    Touch* findFinger(int finger);

    bool touchScreen_;
    InputFrame frame_;

    std::vector<PointerEvent> events_;
    std::vector<Touch> fingers_;
    std::optional<int> pointerFinger_;
    std::array<KeyAxis, axisCount> axes_;
    std::array<bool, buttonCount> presses_{};
    Vec3 tilt_ = frame_.tilt;
};

inline Input& input() {
    return Input::current();
}

}  // namespace engine
