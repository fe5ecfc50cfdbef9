// Work that components have put off: delayed calls, which run in the order in which they fall due,
// and routines. Components reach it through their own functions.
#pragma once

#include <list>
#include <optional>
#include <string>

#include "engine/scene/ref.h"
#include "engine/scene/routine.h"

namespace engine {

class Component;

class Scheduler {
public:
    struct Call {
        Ref<Component> owner;
        std::string name;
        double due = 0;
        float period = 0;  // 0 for a call that is made once
        std::function<void()> action;
    };

    void add(Call call) { calls_.push_back(std::move(call)); }
    void cancel(const Component& owner, std::optional<std::string_view> name);
    bool isPending(const Component& owner, std::string_view name) const;

    void start(Component& owner, Routine routine);
    void stopRoutines(const Component& owner);

    void runDue();

private:
    struct OwnedRoutine {
        Ref<Component> owner;
        Routine routine;
    };

    void makeDueCalls();
    void make(Call& call);
    void advanceRoutines();

    // Lists, because what runs may add to them. An entry is cancelled by emptying its owner, and
    // removed when nothing is running.
    std::list<Call> calls_;
    std::list<OwnedRoutine> routines_;
};

}  // namespace engine
