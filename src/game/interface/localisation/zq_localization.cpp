/*
 * Turns the language's name into a code, loads the matching string table and selects fonts.
 * onCreate must run before any use of the localised functions, since they reach the texts through
 * the static Instance that it sets. It also raises replaceFonts, which beforeFirstFrame then reads
 * to put a font into the skin. Lookups work on the loaded maps, and digits are replaced through
 * the list "numbers".
 */
#include "game/interface/localisation/zq_localization.h"

#include "engine/log.h"
#include "engine/platform/device.h"
#include "engine/process_wide.h"
#include "engine/scene/object.h"
#include "engine/scene/resources.h"
#include "engine/storage/asset_files.h"
#include "engine/ui/skin.h"
#include "engine/ui/text/utf8.h"
#include "game/core/state/config.h"
#include "game/core/utilities/number_text.h"
#include "game/interface/localisation/unescape.h"

namespace game {

namespace {

struct LanguageCode {
    std::string_view name;
    std::string_view code;
};

// The codes name the tables' folders; "fl", "si" and "vo" are meant.
constexpr LanguageCode languageCodes[] = {
    {"afrikaans", "af"}, {"arabic", "ar"},     {"basque", "eu"},     {"belarusian", "be"},
    {"bulgarian", "bg"}, {"catalan", "ca"},    {"chinese", "zh"},    {"czech", "cs"},
    {"danish", "da"},    {"debug", "debug"},   {"dutch", "nl"},      {"english", "en"},
    {"estonian", "et"},  {"faroese", "fo"},    {"finnish", "fl"},    {"french", "fr"},
    {"german", "de"},    {"greek", "el"},      {"hebrew", "he"},     {"hungarian", "hu"},
    {"icelandic", "is"}, {"indonesian", "id"}, {"italian", "it"},    {"japanese", "ja"},
    {"korean", "ko"},    {"latvian", "lv"},    {"lithuanian", "lt"}, {"norwegian", "nb"},
    {"polish", "pl"},    {"portuguese", "pt"}, {"romanian", "ro"},   {"russian", "ru"},
    {"slovak", "sk"},    {"slovenian", "si"},  {"spanish", "es"},    {"swedish", "sv"},
    {"thai", "th"},      {"turkish", "tr"},    {"ukrainian", "uk"},  {"vietnamese", "vo"},
};

constexpr std::string_view arabicCode = "ar";

// By their place in LocalizedFonts, whose first font serves all other languages.
constexpr std::string_view codesWithOwnFont[] = {"tr", "ar", "ko", "th"};

// A table among the resources wins over the file of the same path.
std::optional<std::string> findTable(const std::string& path) {
    const auto added = resources().find<std::string>(path);
    return added ? *added : findAsset(path + ".xml");
}

// A digit that the table does not give stays as it is.
std::string withDigitsOf(const TextLists& lists, std::string_view text,
                         std::size_t mostCharacters) {
    const TextLists::List digits = lists["numbers"];
    std::string result;
    result.reserve(text.size());
    for (const char character : text) {
        const int value = character - '0';
        // Read in place: the instruments write numbers in every frame.
        std::string_view digit;
        // Characters below "0" give a negative value, which has() refuses, so signs and points
        // pass unchanged, as do the bytes of longer UTF-8 characters. The upper bound keeps
        // letters from reaching further items of a longer list. has() must come before the access,
        // since items is null when the table has no such list.
        if (value <= 9 && digits.has(value)) digit = (*digits.items)[value];
        if (digit.empty())
            result += character;
        else
            result += firstCharacters(digit, mostCharacters);
    }
    return result;
}

}  // namespace

bool& ZQLocalization::replaceFonts = processWide(false);

void ZQLocalization::onCreate() {
    if (Instance) {
        logWarning("You have multiple Localization scripts in your scene!");
        object().destroy();
    } else {
        Instance = this;
    }
    // forceLanguage takes a name such as "french", not a code: "fr" is not among the names and
    // would give an empty code.
    ISOLanguage = GetISOLanguage(forceLanguage.empty() ? device().language() : forceLanguage);
    // This class raises the flag but never lowers it.
    if (ISOLanguage == arabicCode || replaceTest) replaceFonts = true;
    // A table that breaks off gives false, so LocalizedFont keeps its value even though the texts
    // read so far stay in use.
    if (loadTable()) chooseFont();
}

bool ZQLocalization::loadTable() {
    const std::string defaultPath = LocalizationPath + "/" + LocalizationFile;
    // For French this asks for "Localization/values-fr/strings" and then, below, for
    // "Localization/values/strings". An unlisted language has an empty code and asks for
    // "Localization/values-/strings" first.
    auto xml = findTable(LocalizationPath + "-" + ISOLanguage + "/" + LocalizationFile);
    logInfo("{}", defaultPath);
    if (!xml) xml = findTable(defaultPath);
    if (!xml) logError("There is no string table at {}", defaultPath);
    // Shaping follows the language and not the table found, so a default table read for Arabic is
    // shaped as well.
    return xml && readStringTable(*xml, ISOLanguage == arabicCode, TextStrings, ArrayStrings);
}

void ZQLocalization::chooseFont() {
    // LocalizedFont doubles as the switch: unless it holds a font beforehand, none is chosen.
    if (!LocalizedFont || LocalizedFonts.empty()) return;
    SelectedFontID = 0;
    for (int place = 0; place < std::ssize(codesWithOwnFont); ++place) {
        // Place 0 is the general font's, hence the 1 added: Korean, at 2 among the codes, gets
        // SelectedFontID 3.
        if (codesWithOwnFont[place] == ISOLanguage) SelectedFontID = place + 1;
    }
    // If the list is too short for the language, LocalizedFont keeps the font it had, while
    // SelectedFontID still names the missing place.
    if (SelectedFontID < std::ssize(LocalizedFonts)) LocalizedFont = LocalizedFonts[SelectedFontID];
    LocalizedFonts.clear();
}

void ZQLocalization::beforeFirstFrame() {
    if (!Config::guiskin) return;
    // Set for every language, so the skin does not keep a font it was given earlier.
    const Font font = replaceFonts ? arabicFont : normFont;
    Config::guiskin->setDefaultFont(font);
    for (const auto name : {"GameLabelSpeed", "GameLabelDist", "GameLabelMission"}) {
        Config::guiskin->style(name).text.font = font;
    }
}

bool ZQLocalization::isRightToLeft() const {
    return ISOLanguage == arabicCode;
}

std::string ZQLocalization::GetTS(std::string_view RequestedString) const {
    const auto found = TextStrings.find(RequestedString);
    if (found != TextStrings.end()) return found->second;
    logError("The string table lacks the text {}", RequestedString);
    return {};
}

std::string ZQLocalization::GetAS(std::string_view RequestedString, int ID) const {
    const TextLists::List list = ArrayStrings[RequestedString];
    // has() is asked first because the list's own operator would log an error and give an empty
    // text instead of "?".
    return list.has(ID) ? list[ID] : "?";
}

std::string ZQLocalization::NumberToLocalizedString(std::string_view input) {
    // Static, so it needs Instance to be set, while LocalizedNumbers reads the tables of its own
    // object.
    return withDigitsOf(Instance->ArrayStrings, input, 1);
}

std::string ZQLocalization::LocalizedNumbers(std::string_view inNumbers) const {
    // npos as the limit lets the whole item through, however many characters it has.
    return withDigitsOf(ArrayStrings, inNumbers, std::string::npos);
}

std::string ZQLocalization::LocalizedNumbers(int inNumbers) const {
    return LocalizedNumbers(std::to_string(inNumbers));
}

std::string ZQLocalization::LocalizedNumbers(float inNumbers) const {
    return LocalizedNumbers(plainText(inNumbers));
}

std::string ZQLocalization::UnescapeString(std::string_view input) {
    return unescape(input);
}

std::string ZQLocalization::GetISOLanguage(std::string_view Language) {
    // Both sides are compared in upper case, so "French" and "FRENCH" both give "fr". A name
    // outside the table gives an empty code.
    const std::string wanted = upperCased(Language);
    for (const auto& [name, code] : languageCodes) {
        if (upperCased(name) == wanted) return std::string(code);
    }
    return {};
}

}  // namespace game
