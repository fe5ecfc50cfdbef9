#include "engine/platform/language.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

TEST(Languages, AreFoundByTheirEnglishNamesInAnyCase) {
    const std::pair<std::string_view, std::optional<std::string>> cases[] = {
        {"German", "German"},      {"german", "German"},    {"ARABIC", "Arabic"},
        {"Finnish", "Finnish"},  // a language of the system's, which the game shows in English
        {"Klingon", std::nullopt}, {"Germa", std::nullopt}, {"", std::nullopt},
        {"fr", std::nullopt},  // a code is not a name
    };
    for (const auto& [name, found] : cases) EXPECT_EQ(languageNamed(name), found) << name;
}

}  // namespace
}  // namespace engine
