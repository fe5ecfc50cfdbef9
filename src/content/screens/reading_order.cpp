/*
 * Mirrors the layout of a finished tree of panels once, when the component is created, so panels
 * added later are not turned.
 */
#include "content/screens/reading_order.h"

#include "engine/ui/widgets/canvas.h"
#include "engine/ui/widgets/displays.h"
#include "game/interface/localisation/zq_localization.h"

namespace content {
namespace {

// Relies on Align counting row by row, three to a row: 3 becomes 5, and 4, in the middle column,
// stays.
Align mirrored(Align align) {
    const int place = static_cast<int>(align);
    const int column = place % 3;
    return static_cast<Align>(place - column + (2 - column));
}

}  // namespace

void FollowsReadingOrder::onCreate() {
    if (!ZQLocalization::Instance || !ZQLocalization::Instance->isRightToLeft()) return;
    for (const Ref<Panel>& panel : object().findAllBelow<Panel>()) {
        // The object's own panel keeps its place; what lies within it is mirrored.
        if (&panel->object() == &object()) continue;
        panel->layout.anchor = mirrored(panel->layout.anchor);
        panel->layout.offset.x *= -1;
    }
    for (const Ref<TextWidget>& text : object().findAllBelow<TextWidget>())
        text->style.align = mirrored(text->style.align);
}

}  // namespace content
