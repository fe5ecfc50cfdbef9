/*
 * Writes a localised text into a widget once, before its first frame, and gives widgets the Arabic
 * font whenever they are enabled while replaceFonts is set.
 */
#include "game/interface/localisation/localised_widgets.h"

#include "engine/log.h"
#include "engine/ui/text/utf8.h"
#include "engine/ui/widgets/world_text.h"
#include "game/interface/localisation/zq_localization.h"

namespace game {

void setLanguageString::onCreate() {
    text = object().get<TextWidget>();
}

void setLanguageString::beforeFirstFrame() {
    if (!text) return logWarning("Text object was not found!");

    const ZQLocalization& tables = *ZQLocalization::Instance;
    // The key is checked first because localised gives an empty text for an unknown one, which
    // would wipe the widget's own. A known list with ArrayKey out of range still empties it.
    if (isArrayString && tables.ArrayStrings.contains(LocalizationName)) {
        text->text = localised(LocalizationName, ArrayKey);
    } else if (!isArrayString && tables.TextStrings.contains(LocalizationName)) {
        const std::string found = localised(LocalizationName);
        text->text = forceUpper ? upperCased(found) : found;
    }
}

void changeFont::onEnable() {
    if (!ZQLocalization::replaceFonts) return;
    text = object().get<TextWidget>();
    meshText = object().get<WorldText>();
    if (text) {
        text->bestFit = true;
        text->style.font = arabic;
    }
    if (meshText) meshText->setFont(arabic);
}

}  // namespace game
