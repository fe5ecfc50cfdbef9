/*
 * Switches mesh views on or off below an object, and draws outlined text. Each switch acts on
 * exactly one generation, rendererEnable on the children and rendererLevel2Enable on the
 * grandchildren; the object's own view stays as it was.
 */
#include "engine/render/mesh_view.h"
#include "engine/ui/painter.h"
#include "game/core/utilities/orrin_utils.h"

namespace game::OrrinUtils {

void rendererEnable(const Object& obj, bool enable) {
    for (const Object* child : obj.children()) {
        if (const Ref<MeshView> view = child->get<MeshView>()) view->setEnabled(enable);
    }
}

void rendererLevel2Enable(const Object& obj, bool enable) {
    for (const Object* child : obj.children()) rendererEnable(*child, enable);
}

void drawOutline(Painter& painter, Style& style, std::string_view msg, const Rect& position,
                 Color colorIn, Color colorOut, float outlineSize, bool lowFps) {
    const Vec2 offsets[] = {
        {-1, -1},          {-1, 1},          {1, -1},           {1, 1},
        {-outlineSize, 0}, {outlineSize, 0}, {0, -outlineSize}, {0, outlineSize}};
    // The shifted copies go first, so that the text lands on top. With lowFps one label is drawn
    // instead of nine.
    if (!lowFps) {
        style.text.color = colorOut;
        for (const Vec2 offset : offsets) painter.label(position.moved(offset), msg, style);
    }
    style.text.color = colorIn;
    painter.label(position, msg, style);
}

}  // namespace game::OrrinUtils
