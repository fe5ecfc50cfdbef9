// The running components that have one callback, in their order. Components that start running
// during a visit wait for the next; those that have stopped are dropped on the way.
#pragma once

#include "engine/scene/component.h"

namespace engine {

class CallList {
public:
    explicit CallList(Callback callback) : callback_(callback) {}

    void add(Component& component);

    // Whether a component has come or gone since the last visit began.
    bool hasChanged() const { return untidy_; }

    void visit(auto&& action) {
        tidy();
        for (const Ref<Component>& entry : entries_) {
            Component* component = entry.get();
            if (component && isDue(*component)) {
                component->guarded([&] { action(*component); });
            } else {
                untidy_ = true;
            }
        }
    }

private:
    bool isDue(const Component& component) const {
        return component.isRunning() && component.has(callback_);
    }

    void tidy();

    Callback callback_;
    std::vector<Ref<Component>> entries_;
    std::vector<Ref<Component>> newcomers_;
    bool untidy_ = false;
};

}  // namespace engine
