// Languages are known to the game by their English names.
#pragma once

#include <string>
#include <string_view>

namespace engine {

// "fr" gives "French". A code that is not known gives "Unknown".
std::string languageNamedByCode(std::string_view code);

// The user's first choice of language.
std::string systemLanguage();

}  // namespace engine
