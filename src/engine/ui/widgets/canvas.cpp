/*
 * Paints the tree of objects below a canvas. Canvas::paint sets the scale from canvas units to
 * pixels, and paintChildren then walks down: each child gets its area from its panel within the
 * parent's area, applies its pose, paints its own widgets and hands the area on to its children.
 */
#include "engine/ui/widgets/canvas.h"

#include "engine/platform/device.h"
#include "engine/ui/painter.h"

namespace engine {
namespace {

PlaneTransform transformOf(const Pose& pose, Vec2 pivot) {
    const Vec3 right = pose.rotation * worldRight;
    // Poses have y up and the painter has y down, so the angle changes sign here and the
    // position's y below.
    const float clockwise = -toDegrees(std::atan2(right.y, right.x));
    PlaneTransform transform = PlaneTransform::about(pivot, clockwise, Vec2(pose.scale));
    transform.origin += Vec2(pose.position.x, -pose.position.y);
    return transform;
}

void paintWidgets(const Object& object, Painter& painter, const Rect& area) {
    // All widgets of the object are prepared before any is painted, so what a control sets up also
    // holds for pictures added to the object ahead of it.
    for (const auto stage : {&Widget::prepare, &Widget::paint}) {
        for (const auto& component : object.components()) {
            auto* widget = dynamic_cast<Widget*>(component.get());
            if (widget && widget->isRunning()) (widget->*stage)(painter, area);
        }
    }
}

void paintChildren(const Object& parent, Painter& painter, const Rect& parentArea) {
    for (const Object* child : parent.children()) {
        // An object with a root widget of its own is left out with all below it, so this canvas
        // does not paint it as a part of itself.
        if (!child->isActive() || child->get<RootWidget>()) continue;
        const Ref<Panel> panel = child->get<Panel>();
        const Rect area = panel ? panel->layout.within(parentArea) : parentArea;
        // Held to the end of the iteration, so the child's transform also covers the recursion
        // below.
        const Painter::Scope ofChild = painter.scope();
        painter.transform(transformOf(child->localPose(), area.centre()));
        paintWidgets(*child, painter, area);
        paintChildren(*child, painter, area);
    }
}

}  // namespace

float Canvas::pixelsPerUnit() const {
    // The smaller ratio lets the whole virtual screen fit. At 1600 by 900, 800 by 480 gives 2 and
    // 1.875, so 1.875 is used and the canvas is about 853 by 480.
    const Vec2 scale = device().screenSize() / virtualScreen_;
    return std::min(scale.x, scale.y);
}

Vec2 Canvas::size() const {
    return device().screenSize() / pixelsPerUnit();
}

void Canvas::paint(Painter& painter, const Rect&) {
    painter.magnify(pixelsPerUnit());
    paintChildren(object(), painter, {0, 0, size().x, size().y});
}

Layout Layout::filling(Margins margins) {
    // The full stretch less the margins: with 10 on each side of a parent 800 wide, the panel is
    // 800 - 20 = 780 wide and starts at 10.
    return {Align::topLeft, {margins.left, margins.top}, -margins.total(), Vec2(1)};
}

Rect Layout::within(const Rect& parent) const {
    return alignedIn(parent, size + stretch * parent.size(), anchor).moved(offset);
}

Object& addPanel(Object& parent, std::string name, const Layout& layout) {
    Object& child = parent.addChild(std::move(name));
    child.add<Panel>(layout);
    return child;
}

}  // namespace engine
