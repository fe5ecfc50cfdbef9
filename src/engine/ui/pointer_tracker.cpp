/*
 * Treats the mouse as one more finger, so that presses, drags and clicks take a single path. The
 * update clears the last frame's clicks before it gathers new ones, so it belongs once in a frame,
 * ahead of the questions about state and clicks.
 */
#include "engine/ui/pointer_tracker.h"

#include "engine/input/input.h"
#include "engine/platform/device.h"
#include "engine/ui/widgets/widget.h"

namespace engine {
namespace {

Touch::Phase phaseOf(const Pointer& mouse) {
    if (mouse.pressed) return Touch::Phase::began;
    if (mouse.released) return Touch::Phase::ended;
    // With no button down there is normally no press on record, and follow() returns early.
    if (!mouse.held) return Touch::Phase::cancelled;
    return mouse.movement == Vec2(0) ? Touch::Phase::still : Touch::Phase::moved;
}

void tell(const Target& target, auto&& deliver) {
    // Immediate-mode buttons have no widget; they learn of a click through wasClicked().
    Widget* widget = target.widget.get();
    if (widget && widget->isRunning()) widget->guarded([&] { deliver(*widget); });
}

}  // namespace

void PointerTracker::update(const TargetFinder& targetAt) {
    clicked_.clear();
    if (device().isTouch()) {
        for (const Touch& touch : input().touches()) follow(touch, targetAt);
        return;
    }
    const Pointer& mouse = input().pointer();
    follow({.position = mouse.position, .phase = phaseOf(mouse)}, targetAt);
    // A release looks again even if the mouse is still; otherwise the last target found is kept.
    if (mouse.released || mouse.movement != Vec2(0)) {
        hovered_ = targetAt(flippedOnScreen(mouse.position));
    }
}

void PointerTracker::follow(const Touch& touch, const TargetFinder& targetAt) {
    const Vec2 point = flippedOnScreen(touch.position);
    if (touch.began()) {
        if (const auto target = targetAt(point)) pressedByFinger_[touch.finger] = *target;
    }
    const auto press = pressedByFinger_.find(touch.finger);
    if (press == pressedByFinger_.end()) return;

    // A copy, since the entry may be erased on the next line.
    const Target target = press->second;
    if (touch.lifted()) pressedByFinger_.erase(press);
    if (touch.phase == Touch::Phase::ended) {
        // The comparison ignores area and depth, so a button that moved during the press can still
        // be clicked.
        const std::optional<Target> under = targetAt(point);
        if (under && under->isSameAs(target)) click(target);
    } else if (touch.began() || touch.phase == Touch::Phase::moved) {
        // The press itself counts as the first drag, and the area passed is the one from when the
        // press began.
        tell(target, [&](Widget& widget) { widget.onDrag(point, target.area); });
    }
}

void PointerTracker::click(const Target& target) {
    // Recorded first, so wasClicked() already holds while onClick() runs.
    clicked_.push_back(target);
    tell(target, [](Widget& widget) { widget.onClick(); });
}

TargetState PointerTracker::stateOf(const Target& target) const {
    // A press keeps its target pressed even when the finger has slid off it, and outranks
    // hovering.
    for (const auto& [finger, pressed] : pressedByFinger_) {
        if (pressed.isSameAs(target)) return TargetState::pressed;
    }
    return hovered_ && hovered_->isSameAs(target) ? TargetState::hovered : TargetState::idle;
}

bool PointerTracker::wasClicked(const Target& target) const {
    return std::ranges::any_of(clicked_, [&](const Target& one) { return one.isSameAs(target); });
}

bool PointerTracker::isOnControl() const {
    return std::ranges::any_of(pressedByFinger_,
                               [](const auto& press) { return !press.second.handler.empty(); });
}

// Its own inverse, so it serves both directions.
Vec2 flippedOnScreen(Vec2 point) {
    return {point.x, device().screenSize().y - point.y};
}

Rect flippedOnScreen(const Rect& area) {
    // The far corner becomes the near one: on a screen 1000 high, an area at y 100 and 50 high
    // lands at 850.
    return {area.x, flippedOnScreen(area.farCorner()).y, area.width, area.height};
}

}  // namespace engine
