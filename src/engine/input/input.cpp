/*
 * Gathers reports between frames and turns them into the record of one frame. beginFrame takes
 * over axes, presses and tilt, ages the fingers, then applies queued events in order, each to the
 * pointer and to the fingers, until one must wait. That event and those behind it open the next
 * frame's queue.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <utility>

namespace engine {

using Kind = PointerEvent::Kind;

void Input::reportKey(Axis axis, KeyAxis::End end, bool down) {
    axes_[static_cast<int>(axis)].setKey(end, down);
}

void Input::releaseAll() {
    for (KeyAxis& axis : axes_) axis.release();
    // Events not yet applied are dropped, so a finger that landed only in the queue is never seen.
    // The cancels are queued after this and show in the next frame.
    events_.clear();
    for (const Touch& touch : fingers_) report({Kind::cancel, touch.position, touch.finger});
}

void Input::beginFrame(float seconds) {
    for (int axis = 0; axis < axisCount; ++axis) frame_.axes[axis] = axes_[axis].advance(seconds);
    frame_.presses = std::exchange(presses_, {});
    frame_.tilt = tilt_;
    // Only position and held carry over; movement, pressed and released start afresh.
    frame_.pointer = {.position = frame_.pointer.position, .held = frame_.pointer.held};

    ageFingers();
    applyEvents();
    if (touchScreen_) frame_.touches = fingers_;
}

void Input::ageFingers() {
    // A lifted finger has had its one frame. It must go before events are applied, or its number
    // could not land again.
    std::erase_if(fingers_, [](const Touch& touch) { return touch.lifted(); });
    for (Touch& touch : fingers_) touch.phase = Touch::Phase::still;
}

void Input::applyEvents() {
    auto event = events_.begin();
    for (; event != events_.end() && !mustWait(*event); ++event) {
        applyToPointer(*event);
        applyToFingers(*event);
    }
    events_.erase(events_.begin(), event);
}

// A frame shows a finger either landing or lifting, and at the place where it did so. The rest of a
// tap quicker than a frame waits for the next one, so that nothing of it is lost.
bool Input::mustWait(const PointerEvent& event) {
    // If one finger lifts and another lands, the landing waits, or the pointer would be pressed
    // and released in one frame.
    if (event.kind == Kind::down && frame_.pointer.released) return true;
    const Touch* touch = findFinger(event.finger);
    return touch && (touch->began() || touch->lifted());
}

void Input::applyToFingers(const PointerEvent& event) {
    Touch* touch = findFinger(event.finger);
    if (!touch) {
        if (event.kind == Kind::down) fingers_.push_back({event.finger, event.position});
        return;
    }
    // The order matters: a finger that lifts at a new place ends as lifted, not as moved.
    if (event.position != touch->position) touch->phase = Touch::Phase::moved;
    if (event.kind == Kind::up) touch->phase = Touch::Phase::ended;
    if (event.kind == Kind::cancel) touch->phase = Touch::Phase::cancelled;
    touch->position = event.position;
}

void Input::applyToPointer(const PointerEvent& event) {
    Pointer& pointer = frame_.pointer;
    if (!pointerFinger_ && event.kind == Kind::down) {
        pointerFinger_ = event.finger;
        pointer.pressed = pointer.held = true;
        // Set before the movement is summed, so that landing far from the last position counts as
        // no movement.
        pointer.position = event.position;
    }
    // A mouse moves the pointer with no button down. A finger still on the screen after the
    // pointer's own finger lifted does not.
    const bool hovers = !pointerFinger_ && event.kind == Kind::move && !findFinger(event.finger);
    if (!hovers && pointerFinger_ != event.finger) return;

    pointer.movement += event.position - pointer.position;
    pointer.position = event.position;
    if (event.kind == Kind::up || event.kind == Kind::cancel) {
        pointerFinger_.reset();
        pointer.held = false;
        pointer.released = true;
    }
}

Touch* Input::findFinger(int finger) {
    const auto found = std::ranges::find(fingers_, finger, &Touch::finger);
    return found == fingers_.end() ? nullptr : &*found;
}

}  // namespace engine
