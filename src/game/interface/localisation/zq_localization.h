// The texts of the device's language, loaded when the component is created. Every scene holds one.
// A language with no table of its own gets the default one, and a missing key gives an empty text
// and a line in the log.
#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "engine/ui/text/text_style.h"
#include "game/interface/localisation/string_table.h"

namespace game {

class ZQLocalization : public Component {
public:
    // Before everything else of the game, which all wants texts.
    static constexpr int priority = -900;

    static inline Ref<ZQLocalization> Instance;
    static bool& replaceFonts;

    bool replaceTest = false;
    Font arabicFont = Font::bold;
    Font normFont = Font::bold;
    std::string LocalizationPath = "Localization/values";
    std::string LocalizationFile = "strings";
    std::string forceLanguage;
    std::vector<Font> LocalizedFonts;
    std::optional<Font> LocalizedFont;

    Texts TextStrings;
    TextLists ArrayStrings;
    std::string ISOLanguage;
    int SelectedFontID = 0;

    void onCreate() override;
    void beforeFirstFrame() override;

    std::string GetTS(std::string_view RequestedString) const;
    // "?" when there is no such item.
    std::string GetAS(std::string_view RequestedString, int ID) const;

    // Each digit becomes the first character of its item of the list "numbers", or the whole item.
    static std::string NumberToLocalizedString(std::string_view input);
    std::string LocalizedNumbers(std::string_view inNumbers) const;
    std::string LocalizedNumbers(int inNumbers) const;
    std::string LocalizedNumbers(float inNumbers) const;

    static std::string UnescapeString(std::string_view input);
    static std::string GetISOLanguage(std::string_view Language);
    bool isRightToLeft() const;
    std::optional<Font> GetFont() const { return LocalizedFont; }

private:
    bool loadTable();
    void chooseFont();
};

// Short forms for the live service.
inline std::string localised(std::string_view key) {
    return ZQLocalization::Instance->GetTS(key);
}
inline std::string localised(std::string_view listKey, int index) {
    return ZQLocalization::Instance->ArrayStrings[listKey][index];
}
inline std::string localisedDigits(std::string_view text) {
    return ZQLocalization::NumberToLocalizedString(text);
}

}  // namespace game
