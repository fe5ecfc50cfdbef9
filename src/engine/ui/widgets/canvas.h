// A canvas covers the screen and shows the widgets below its object, parents behind their children
// and earlier children behind later ones. It measures in units of a virtual screen, which is scaled
// to fit the real one and then widened or heightened to fill it.
#pragma once

#include "engine/scene/object.h"
#include "engine/ui/align.h"
#include "engine/ui/widgets/widget.h"

namespace engine {

class Canvas : public RootWidget {
public:
    struct Definition {
        Vec2 virtualScreen{800, 480};
        int depth = 20;
    };

    Canvas() : Canvas(Definition{}) {}
    explicit Canvas(Definition definition)
        : RootWidget(definition.depth), virtualScreen_(definition.virtualScreen) {}

    float pixelsPerUnit() const;
    Vec2 size() const;

    void paint(Painter& painter, const Rect& screen) override;

private:
    Vec2 virtualScreen_;
};

// Where a panel lies in its parent, in canvas units with y running down.
struct Layout {
    Align anchor = Align::centre;  // this place of the panel meets the same place of the parent
    Vec2 offset{0};
    Vec2 size{0};
    Vec2 stretch{0};  // this much of the parent's size is added to the size

    static Layout filling(Margins margins = {});

    Rect within(const Rect& parent) const;
};

// Gives its object an area on the canvas. The object's local pose then moves, turns and scales that
// about its middle, as seen along z: x is right and y is UP, in canvas units.
class Panel : public Component {
public:
    explicit Panel(const Layout& layout) : layout(layout) {}

    Layout layout;
};

Object& addPanel(Object& parent, std::string name, const Layout& layout = Layout::filling());

// A new child with a panel and that widget: addWidget<TextWidget>(page, "Title", layout, {...}).
template <class T>
T& addWidget(Object& parent, std::string name, const Layout& layout,
             typename T::Definition definition) {
    return addPanel(parent, std::move(name), layout).template add<T>(std::move(definition));
}

}  // namespace engine
