// Languages are known to the game by their English names.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// "fr" gives "French". A code that is not known gives "Unknown".
std::string languageNamedByCode(std::string_view code);

// "german" gives "German", in whatever case it is written. A name that is not known gives nothing.
std::optional<std::string> languageNamed(std::string_view name);

// The user's first choice of language.
std::string systemLanguage();

}  // namespace engine
