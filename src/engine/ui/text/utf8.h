// Texts are UTF-8 and are counted in characters. Bytes that form no character read as U+FFFD, one
// for each byte, so that no input can stall or overrun a reader.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// Removes the first character from a text that is not empty, and returns it.
char32_t takeCharacter(std::string_view& text);
void appendCharacter(std::string& text, char32_t character);

std::u32string decodeUtf8(std::string_view text);
std::string encodeUtf8(std::u32string_view characters);

std::size_t characterCount(std::string_view text);
std::string_view firstCharacters(std::string_view text, std::size_t count);

// Knows the Latin, Greek and Cyrillic letters, and does not depend on the C locale.
std::string upperCased(std::string_view text);

}  // namespace engine
