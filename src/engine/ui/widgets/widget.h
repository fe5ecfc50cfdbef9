// A component that stays on the screen for as long as it runs. A root is placed on the screen
// itself; any other widget fills the Panel of its object, somewhere below a Canvas.
#pragma once

#include "engine/math/rect.h"
#include "engine/scene/component.h"

namespace engine {

class Widget : public Component {
public:
    static constexpr int priority = enginePriority;

    // Before any widget of its object is painted: to claim the area for the pointer, or to change
    // the painter for the object and all below it.
    virtual void prepare(Painter&, const Rect& /*area*/) {}
    virtual void paint(Painter&, const Rect& /*area*/) {}

    // A press that began on it has landed or moved. Both are in screen pixels from the top left.
    virtual void onDrag(Vec2 /*point*/, const Rect& /*area*/) {}
    virtual void onClick() {}
};

class RootWidget : public Widget {
public:
    explicit RootWidget(int depth) : depth(depth) {}

    void onEnable() override;
    void onDisable() override;

    int depth;  // lower is in front, as in the immediate-mode pass
};

}  // namespace engine
