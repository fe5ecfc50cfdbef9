/*
 * Collects the marks and targets of the immediate-mode pass and of the root widgets on one sheet,
 * and answers questions from it. Each question paints anew: paintEverything copies what
 * runDrawingPass last left in immediate_ and adds the roots to it. The marks, sorted by depth,
 * give triangles and texts; the targets tell what the pointer meets and which controls can be
 * reached.
 */
#include "engine/ui/interface.h"

#include "engine/platform/device.h"
#include "engine/scene/world.h"
#include "engine/ui/painter.h"
#include "engine/ui/widgets/widget.h"

namespace engine {
namespace {

Rect wholeScreen() {
    return {0, 0, device().screenSize().x, device().screenSize().y};
}

std::optional<Target> frontTargetAt(const Sheet& sheet, Vec2 point) {
    const Target* front = nullptr;
    for (const Target& target : sheet.targets) {
        // At equal depth the later target wins, as it was painted over the earlier. Of three
        // targets at the point with depths 5, 2 and 2, the third is in front.
        if (target.area.contains(point) && (!front || target.depth <= front->depth))
            front = &target;
    }
    // Returned as a copy, since the sheet may be a temporary, as in handlePointer.
    return front ? std::optional(*front) : std::nullopt;
}

}  // namespace

void Interface::handlePointer() {
    pointer_.update([this](Vec2 point) { return frontTargetAt(paintEverything(), point); });
}

void Interface::runDrawingPass() {
    immediate_.clear();
    world().runDrawing([this](Component& component) {
        Painter painter(immediate_, pointer_);
        component.onDraw(painter);
    });
}

OverlayList Interface::overlay() {
    OverlayList triangles;
    for (const Mark& mark : marksBackToFront()) addToOverlay(mark, triangles);
    return triangles;
}

std::vector<std::string> Interface::texts() {
    std::vector<std::string> texts;
    for (const Mark& mark : marksBackToFront()) {
        if (const auto* text = std::get_if<TextMark>(&mark.content)) texts.push_back(text->text);
    }
    return texts;
}

std::vector<std::string> Interface::buttons() {
    std::vector<std::string> handlers;
    for (const Target& control : reachableControls()) handlers.push_back(control.handler);
    return handlers;
}

std::optional<Vec2> Interface::findButton(std::string_view handler) {
    for (const Target& control : reachableControls()) {
        if (control.handler == handler) return flippedOnScreen(control.area.centre());
    }
    return std::nullopt;
}

Sheet Interface::paintEverything() {
    // Painting on a copy keeps the widgets' marks from piling up in immediate_ when several
    // questions are asked in one frame.
    Sheet sheet = immediate_;
    std::ranges::sort(roots_, Component::inOrder);
    for (RootWidget* root : roots_) {
        Painter painter(sheet, pointer_);
        painter.setDepth(root->depth);
        root->guarded([&] { root->paint(painter, wholeScreen()); });
    }
    return sheet;
}

std::vector<Mark> Interface::marksBackToFront() {
    std::vector<Mark> marks = paintEverything().marks;
    // Lower depths are in front, so the greatest goes first. The sort must be stable: marks of
    // equal depth keep their painting order, which agrees with the choice in frontTargetAt.
    std::ranges::stable_sort(marks, std::greater(),
                             [](const Mark& mark) { return mark.brush.depth; });
    return marks;
}

std::vector<Target> Interface::reachableControls() {
    const Sheet sheet = paintEverything();
    std::vector<Target> controls;
    for (const Target& target : sheet.targets) {
        if (target.handler.empty() || !wholeScreen().contains(target.area.centre())) continue;
        // The whole sheet is searched, so a target without a handler can still cover a control.
        // Only the middle counts: a control covered there is left out even if its edges show.
        const std::optional<Target> front = frontTargetAt(sheet, target.area.centre());
        if (front && front->isSameAs(target)) controls.push_back(target);
    }
    return controls;
}

}  // namespace engine
