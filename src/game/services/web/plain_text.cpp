#include "game/services/web/plain_text.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace game {

std::string_view withoutBlanksAround(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n";
    text.remove_prefix(std::min(text.find_first_not_of(blanks), text.size()));
    return text.substr(0, text.find_last_not_of(blanks) + 1);
}

std::string inLowerCase(std::string_view text) {
    std::string lower;
    for (const unsigned char letter : text) lower += static_cast<char>(std::tolower(letter));
    return lower;
}

std::string onlyBetween(std::string_view text, char first, char last) {
    std::string kept(text);
    std::erase_if(kept, [&](char letter) { return letter < first || letter > last; });
    return kept;
}

std::vector<std::string_view> splitAt(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (std::size_t end = 0; (end = text.find(separator)) != text.npos;
         text.remove_prefix(end + 1))
        parts.push_back(text.substr(0, end));
    parts.push_back(text);
    return parts;
}

std::optional<int> integerIn(std::string_view text) {
    text = withoutBlanksAround(text);
    int number = 0;
    const char* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, number);
    return error == std::errc() && end == last ? std::optional(number) : std::nullopt;
}

}  // namespace game
