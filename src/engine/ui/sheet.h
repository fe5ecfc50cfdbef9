// All that has been painted: the marks to show, and the places that answer to the pointer.
#pragma once

#include <vector>

#include "engine/scene/ref.h"
#include "engine/ui/mark.h"

namespace engine {

class Widget;

// What the pointer can meet. Immediate-mode buttons have no widget and are known by their handler;
// a target with no handler is no control, but still hides what lies behind it.
struct Target {
    Ref<Widget> widget;
    std::string handler;
    Rect area;  // screen pixels from the top left
    int depth = 0;

    bool isSameAs(const Target& other) const {
        return widget == other.widget && handler == other.handler;
    }
};

struct Sheet {
    std::vector<Mark> marks;
    std::vector<Target> targets;

    void clear() {
        marks.clear();
        targets.clear();
    }
};

}  // namespace engine
