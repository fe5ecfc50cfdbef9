/*
 * Draws the display widgets through the painter from the public fields they hold, which are read
 * afresh at each paint.
 */
#include "engine/ui/widgets/displays.h"

#include "engine/ui/painter.h"

namespace engine {

void PictureWidget::prepare(Painter& painter, const Rect& area) {
    if (blocksPointer) painter.target(area, this);
}

void PictureWidget::paint(Painter& painter, const Rect& area) {
    const Painter::Scope colored = painter.tinted(color);
    if (keepsShape) {
        painter.fittedPicture(area, picture);
    } else {
        painter.picture(area, picture);
    }
}

void TextWidget::paint(Painter& painter, const Rect& area) {
    painter.text(area, text, style, bestFit ? std::optional(smallestSize) : std::nullopt);
}

void ProgressBar::paint(Painter& painter, const Rect& area) {
    painter.picture(area, track);
    Rect filled = fillMargins.inside(area);
    // Clamping keeps the fill within its margins: 0.25 of 200 units leaves 50, and 1.5 still
    // leaves 200.
    filled.width *= clamp01(fraction);
    // Set after the track is drawn, so only the fill takes the colour.
    const Painter::Scope colored = painter.tinted(fillColor);
    painter.picture(filled, fill);
}

}  // namespace engine
