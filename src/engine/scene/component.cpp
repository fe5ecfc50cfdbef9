/*
 * Carries a component through its life and hands its delayed calls and routines to the world's
 * scheduler. The switches only set flags; catchUp compares them with what has already been
 * announced and makes the callbacks still due.
 */
#include "engine/scene/component.h"

#include "engine/log.h"
#include "engine/scene/clock.h"
#include "engine/scene/world.h"

namespace engine {

void Component::setEnabled(bool enabled) {
    enabled_ = enabled;
    catchUp();
}

void Component::destroy() {
    world().doom(*this);
}

void Component::callLater(std::string_view name, float delay, std::function<void()> action) {
    callEvery(name, delay, 0, std::move(action));
}

void Component::callEvery(std::string_view name, float delay, float period,
                          std::function<void()> action) {
    const double due = gameClock().time() + delay;
    world().scheduler_.add({this, std::string(name), due, period, std::move(action)});
}

void Component::cancelCalls() {
    world().scheduler_.cancel(*this, std::nullopt);
}

void Component::cancelCalls(std::string_view name) {
    world().scheduler_.cancel(*this, name);
}

bool Component::isCallPending(std::string_view name) const {
    return world().scheduler_.isPending(*this, name);
}

void Component::startRoutine(Routine routine) {
    // On an inactive object the routine is dropped, not kept for later.
    if (!object_->isActiveInScene()) return;
    ownsRoutines_ = true;
    world().scheduler_.start(*this, std::move(routine));
}

void Component::stopRoutines() {
    // The flag spares the scheduler a search when nothing was started since the last stop.
    if (std::exchange(ownsRoutines_, false)) world().scheduler_.stopRoutines(*this);
}

bool Component::inOrder(const Component* first, const Component* second) {
    return std::pair(first->priority_, first->serial_) <
           std::pair(second->priority_, second->serial_);
}

// Makes the callbacks that its own and its object's switches call for. Any of them may throw those
// switches again, so each is read afresh.
void Component::catchUp() {
    if (beingBuilt_) return;
    const auto isLive = [this] { return object_->isActiveInScene() && !retired_; };
    // created_ is set before the call, so an onCreate that switches its object off and on again
    // does not run twice.
    if (isLive() && !std::exchange(created_, true)) guarded([this] { onCreate(); });
    if (!isLive()) stopRoutines();

    if (running_ == (enabled_ && isLive())) return;
    // Flipped before the callback, so that a nested change sees the new state: setEnabled(false)
    // inside onEnable runs onDisable at once.
    running_ = !running_;
    if (running_) world().enlist(*this);
    guarded([this] { running_ ? onEnable() : onDisable(); });
}

void Component::retire() {
    // From here on isLive is false, so catchUp stops the routines and a running component gets
    // onDisable before onDestroy.
    retired_ = true;
    catchUp();
    if (std::exchange(created_, false)) guarded([this] { onDestroy(); });
}

void Component::report(const Fault& fault) const {
    logError("in a component of \"{}\": {}", object_->name(), fault.what());
}

}  // namespace engine
