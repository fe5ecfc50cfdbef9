/*
 * Keeps delayed calls and routines in lists and runs what is due once per runDue(), calls before
 * routines. Cancelling only empties an entry's owner, so pointers and iterators held by a running
 * pass stay valid; the entry itself is removed at the end of the pass.
 */
#include "engine/scene/scheduler.h"

#include <algorithm>

#include "engine/scene/clock.h"
#include "engine/scene/component.h"

namespace engine {

void Scheduler::cancel(const Component& owner, std::optional<std::string_view> name) {
    for (Call& call : calls_) {
        if (call.owner.get() == &owner && (!name || call.name == *name)) call.owner = nullptr;
    }
}

bool Scheduler::isPending(const Component& owner, std::string_view name) const {
    return std::ranges::any_of(
        calls_, [&](const Call& call) { return call.owner.get() == &owner && call.name == name; });
}

void Scheduler::start(Component& owner, Routine routine) {
    routines_.push_back({owner, std::move(routine)});
    // The list node stays put, so this reference holds even if the routine starts others while it
    // runs.
    owner.guarded([&started = routines_.back().routine] { started.advance(); });
}

void Scheduler::stopRoutines(const Component& owner) {
    for (OwnedRoutine& entry : routines_) {
        if (entry.owner.get() == &owner) entry.owner = nullptr;
    }
}

void Scheduler::runDue() {
    makeDueCalls();
    advanceRoutines();
}

void Scheduler::makeDueCalls() {
    const double now = gameClock().time();
    // Collected before any is made, so calls added by an action wait for the next pass. The stable
    // sort keeps calls with equal times in the order they were added.
    std::vector<Call*> due;
    for (Call& call : calls_) {
        if (call.due <= now) due.push_back(&call);
    }
    std::ranges::stable_sort(due, {}, &Call::due);
    for (Call* call : due) make(*call);
    calls_.remove_if([](const Call& call) { return !call.owner; });
}

void Scheduler::make(Call& call) {
    Component* owner = call.owner.get();
    if (!owner) return;
    if (call.period > 0) {
        // Moved on by one period, not to the present: with due 1, period 1 and now 3.5 it is made
        // once and is due again at 2, so late calls catch up one per pass.
        call.due += call.period;
    } else {
        // Emptied before the action runs, so the action finds this call no longer pending and may
        // add another of the same name.
        call.owner = nullptr;
    }
    owner->guarded(call.action);
}

void Scheduler::advanceRoutines() {
    for (OwnedRoutine& entry : routines_) {
        if (entry.owner) entry.owner->guarded([&] { entry.routine.advance(); });
    }
    routines_.remove_if(
        [](const OwnedRoutine& entry) { return !entry.owner || entry.routine.finished(); });
}

}  // namespace engine
