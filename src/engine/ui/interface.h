// Everything flat on the screen. The immediate-mode pass runs in every frame; canvases and screen
// pictures are painted only when something asks about them, so they cost nothing in a frame that
// is not rendered and in which the pointer rests.
#pragma once

#include "engine/render/overlay_list.h"
#include "engine/service.h"
#include "engine/ui/pointer_tracker.h"

namespace engine {

class RootWidget;

class Interface : public Service<Interface> {
public:
    // ---- In the order of a frame

    void handlePointer();
    void runDrawingPass();
    // The triangles of all of it, for a frame that is rendered.
    OverlayList overlay();

    // ---- What the player sees

    // Whether the press that is under way began on a button, toggle or slider.
    bool isPointerOnControl() const { return pointer_.isOnControl(); }

    // From back to front.
    std::vector<std::string> texts();

    // The handlers of the controls that can be clicked.
    std::vector<std::string> buttons();
    // The middle of such a control, as the input counts: screen pixels from the bottom left.
    std::optional<Vec2> findButton(std::string_view handler);

private:
    friend class RootWidget;

    Sheet paintEverything();
    std::vector<Mark> marksBackToFront();
    std::vector<Target> reachableControls();

    std::vector<RootWidget*> roots_;
    Sheet immediate_;
    PointerTracker pointer_;
};

inline Interface& userInterface() {
    return Interface::current();
}

}  // namespace engine
