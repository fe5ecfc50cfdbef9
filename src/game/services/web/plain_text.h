// Taking apart the ASCII texts that servers and devices answer with.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

inline bool contains(std::string_view text, std::string_view part) {
    return text.find(part) != text.npos;
}

std::string_view withoutBlanksAround(std::string_view text);
std::string inLowerCase(std::string_view text);

// Only those characters that are between the two, both included.
std::string onlyBetween(std::string_view text, char first, char last);

// Empty parts too.
std::vector<std::string_view> splitAt(std::string_view text, char separator);

// Nothing unless all of the text, blanks around it aside, is one integer.
std::optional<int> integerIn(std::string_view text);

}  // namespace game
