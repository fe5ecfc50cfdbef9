/*
 * Maps language codes, and names in any letter case, to one set of English names through a single
 * table. The system's language takes the same way: SDL gives the user's preferred locales, and the
 * code of the first is looked up like any other.
 */
#include "engine/platform/language.h"

#include <algorithm>
#include <cctype>
#include <memory>

#include <SDL_locale.h>

namespace engine {
namespace {

struct Language {
    std::string_view code;
    std::string_view name;
};

// Codes may share a name, as nb, nn and no do, so a name does not lead back to one code.
constexpr Language languages[] = {
    {"af", "Afrikaans"},     {"ar", "Arabic"},        {"be", "Belarusian"}, {"bg", "Bulgarian"},
    {"ca", "Catalan"},       {"cs", "Czech"},         {"da", "Danish"},     {"de", "German"},
    {"el", "Greek"},         {"en", "English"},       {"es", "Spanish"},    {"et", "Estonian"},
    {"eu", "Basque"},        {"fi", "Finnish"},       {"fo", "Faroese"},    {"fr", "French"},
    {"he", "Hebrew"},        {"hr", "SerboCroatian"}, {"hu", "Hungarian"},  {"id", "Indonesian"},
    {"is", "Icelandic"},     {"it", "Italian"},       {"ja", "Japanese"},   {"ko", "Korean"},
    {"lt", "Lithuanian"},    {"lv", "Latvian"},       {"nb", "Norwegian"},  {"nl", "Dutch"},
    {"nn", "Norwegian"},     {"no", "Norwegian"},     {"pl", "Polish"},     {"pt", "Portuguese"},
    {"ro", "Romanian"},      {"ru", "Russian"},       {"sk", "Slovak"},     {"sl", "Slovenian"},
    {"sr", "SerboCroatian"}, {"sv", "Swedish"},       {"th", "Thai"},       {"tr", "Turkish"},
    {"uk", "Ukrainian"},     {"vi", "Vietnamese"},    {"zh", "Chinese"},
};

char toLower(char letter) {
    // std::tolower is undefined for negative values other than EOF, which a plain char outside
    // ASCII can have.
    return static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
}

}  // namespace

std::string languageNamedByCode(std::string_view code) {
    // The match is exact, so "DE" or "de-AT" gives "Unknown" while "de" gives "German".
    const Language* found = std::ranges::find(languages, code, &Language::code);
    return std::string(found == std::end(languages) ? "Unknown" : found->name);
}

// Returns the table's spelling, so "FRENCH" becomes "French". A name outside the table gives
// nothing, and that includes "Unknown".
std::optional<std::string> languageNamed(std::string_view name) {
    const auto sameName = [name](const Language& language) {
        return std::ranges::equal(language.name, name, {}, toLower, toLower);
    };
    const Language* found = std::ranges::find_if(languages, sameName);
    if (found == std::end(languages)) return std::nullopt;
    return std::string(found->name);
}

std::string systemLanguage() {
    // SDL leaves the list to the caller to free. It can be null, and it ends with an entry whose
    // language is null, so both are checked before the first code is read.
    const std::unique_ptr<SDL_Locale, void (*)(void*)> choices(SDL_GetPreferredLocales(), SDL_free);
    return languageNamedByCode(choices && choices->language ? choices->language : "");
}

}  // namespace engine
