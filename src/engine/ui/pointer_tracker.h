// Follows the mouse and each finger over the targets. A press belongs to the target it began on,
// and is a click if it also ends there.
#pragma once

#include <functional>
#include <map>

#include "engine/input/input_frame.h"
#include "engine/ui/sheet.h"

namespace engine {

enum class TargetState { idle, hovered, pressed };

class PointerTracker {
public:
    using TargetFinder = std::function<std::optional<Target>(Vec2 point)>;

    // Takes this frame's input, and tells the widgets that were dragged or clicked. It looks for
    // targets only when the pointer has done something.
    void update(const TargetFinder& targetAt);

    TargetState stateOf(const Target& target) const;
    bool wasClicked(const Target& target) const;
    bool isOnControl() const;

private:
    void follow(const Touch& touch, const TargetFinder& targetAt);
    void click(const Target& target);

    std::optional<Target> hovered_;
    std::map<int, Target> pressedByFinger_;
    std::vector<Target> clicked_;
};

// Between the input's positions, which count up from the bottom, and the painter's.
Vec2 flippedOnScreen(Vec2 point);
Rect flippedOnScreen(const Rect& area);

}  // namespace engine
