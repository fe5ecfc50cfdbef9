// Bytes as text, in the standard alphabet with padding.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

std::string toBase64(std::string_view bytes);

// Nothing if the text is not Base64.
std::optional<std::string> fromBase64(std::string_view text);

}  // namespace engine
