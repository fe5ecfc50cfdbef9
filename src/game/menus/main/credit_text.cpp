/*
 * Draws the credits as rows of labels as wide as the screen, with text sizes worked out from the
 * screen's width ratio before the first frame.
 */
#include "game/menus/main/credit_text.h"

#include "engine/ui/painter.h"
#include "game/interface/interface_scale.h"
#include "game/interface/localisation/zq_localization.h"

namespace game {

void CreditText::beforeFirstFrame() {
    sizeTitre = roundToInt(30 * Config::WidthRatio);
    sizeText = roundToInt(20 * Config::WidthRatio);
}

void CreditText::onDraw(Painter& painter) {
    Style& title = Config::guiskin->style("CreditTitre");
    Style& plain = Config::guiskin->style("CreditText");
    // The sizes are written into the skin's own styles, so they must be set before the rows are
    // drawn.
    title.text.size = sizeTitre;
    plain.text.size = sizeText;

    // Rows count from the middle of the screen.
    const auto line = [&](int row, const Style& style, const std::string& text) {
        // Both styles use the title's height, which keeps the rows evenly spaced. With a title
        // size of 30 the rows are 27 pixels apart, and row -7 starts 189 pixels above the middle.
        const float height = title.text.size;
        const float top = screenHeight() / 2 + row * 0.9f * height;
        painter.label({0, top, screenWidth(), height}, text, style);
    };
    line(-7, title, "Verandel");
    line(-6, plain, localised("credits_notice"));
    line(-5, plain, localised("credits_contact"));
    line(-3, title, "Music");
    line(-2, plain, localised("credits_composer"));
    line(1, title, localised("credits_assets"));
    line(2, plain, localised("credits_asset_line"));
    line(5, title, "Thank you for playing");
}

}  // namespace game
