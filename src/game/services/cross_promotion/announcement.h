// Something that happens, and the components that want to hear of it.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "game/prelude.h"

namespace game {

class Announcement {
public:
    void subscribe(Component& listener, std::function<void()> action) {
        listeners_.push_back({listener, std::move(action)});
    }

    void unsubscribe(Component& listener) {
        std::erase_if(listeners_,
                      [&](const Listener& each) { return each.who.get() == &listener; });
    }

    // Goes through a copy, since a listener may come or go on hearing it.
    void raise() const {
        for (const Listener& listener : std::vector(listeners_)) {
            if (listener.who) listener.action();
        }
    }

private:
    struct Listener {
        Ref<Component> who;
        std::function<void()> action;
    };

    std::vector<Listener> listeners_;
};

}  // namespace game
