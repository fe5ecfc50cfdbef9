/*
 * Switches texts off and on under both settings of replaceFonts and checks which font they end up
 * with. The same label and sign go through both rounds, so the second round shows that texts which
 * began in the Latin font are changed later, without being rebuilt.
 */
#include "game/interface/localisation/localised_widgets.h"

#include "engine/ui/widgets/world_text.h"
#include "game/interface/localisation/zq_localization.h"
#include "tests/support/engine_test.h"

namespace game {
namespace {

class ChangeFont : public EngineTest {};

// Each time it is switched on, so that a screen built before the language was known is mended.
TEST_F(ChangeFont, GivesTheArabicFontToTextsOnlyWhileArabicFontsAreInUse) {
    // Regular differs from the bold that changeFont gives here by default, so a swap can be seen.
    const TextStyle latin{.font = Font::regular, .size = 20};
    Object& label = createObject("Label");
    const TextWidget& widget = label.add<TextWidget>({.text = "Exit", .style = latin});
    label.add<changeFont>();
    Object& sign = createObject("Sign");
    const WorldText& words = sign.add<WorldText>({.text = "Exit", .style = latin});
    sign.add<changeFont>();

    for (const bool arabic : {false, true}) {
        ZQLocalization::replaceFonts = arabic;
        for (Object* object : {&label, &sign}) {
            // Switching on is what applies the font, so an object that is already active has to be
            // switched off first.
            object->setActive(false);
            object->setActive(true);
        }
        runFrames(1);
        const Font expected = arabic ? Font::bold : Font::regular;
        EXPECT_EQ(widget.style.font, expected);
        EXPECT_EQ(widget.bestFit, arabic) << "it may shrink from its own size";
        EXPECT_EQ(widget.style.size, 20);
        EXPECT_EQ(words.style().font, expected);
    }
}

}  // namespace
}  // namespace game
