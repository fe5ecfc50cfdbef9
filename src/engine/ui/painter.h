// Puts pictures, texts and buttons on the screen for one frame. Each component's onDraw is handed a
// fresh one, which measures in screen pixels from the top left corner and draws at depth 0. Lower
// depths are in front; within one depth, what is painted later is in front.
#pragma once

#include "engine/ui/sheet.h"
#include "engine/ui/skin.h"

namespace engine {

class PointerTracker;

class Painter {
public:
    // Undoes, at its end, whatever was done to the painter since it began.
    class [[nodiscard]] Scope {
    public:
        explicit Scope(Brush& brush) : brush_(brush), before_(brush) {}
        Scope(Brush& brush, const Brush& changed) : Scope(brush) { brush = changed; }
        Scope(const Scope&) = delete;
        ~Scope() { brush_ = before_; }

    private:
        Brush& brush_;
        Brush before_;
    };

    Painter(Sheet& sheet, const PointerTracker& pointer) : sheet_(sheet), pointer_(pointer) {}

    void setDepth(int depth) { brush_.depth = depth; }

    Scope scope() { return Scope(brush_); }
    Scope tinted(Color tint);
    // Clockwise for positive degrees.
    Scope rotated(float degrees, Vec2 pivot);
    // Nothing shows outside the area, and positions count from its corner.
    Scope clipped(const Rect& area);

    // Stretched over the area. The part is in fractions of the picture, from its top left.
    void picture(const Rect& area, const Picture& picture, const Rect& part = {0, 0, 1, 1});
    // As large as fits in the middle of the area without changing its shape.
    void fittedPicture(const Rect& area, const Picture& picture);

    // With a smallest size, the text shrinks as far as that to fit the area.
    void text(const Rect& area, std::string_view text, const TextStyle& style,
              std::optional<float> smallestSize = {});
    void label(const Rect& area, std::string_view text, const Style& style);

    // True in the frame in which it is clicked. The handler's name tells it from other buttons.
    bool button(const Rect& area, std::string_view text, const Style& style,
                std::string_view handler);

    // ---- For widgets. The changes last until the enclosing scope ends.

    void transform(const PlaneTransform& change) { brush_.toScreen = brush_.toScreen * change; }
    void tint(Color tint) { brush_.tint = brush_.tint * tint; }
    // From here on one unit is this many of the former, and drawings are rasterised to match.
    void magnify(float scale);

    // Makes the area answer to the pointer.
    const Target& target(const Rect& area, Ref<Widget> widget, std::string_view handler = {});
    // Makes what is painted next swell under the mouse and sink under a press.
    void respondTo(const Target& target, Vec2 centre);

private:
    Sheet& sheet_;
    const PointerTracker& pointer_;
    Brush brush_;
};

}  // namespace engine
