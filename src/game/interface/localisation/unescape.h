// The escapes that the texts of a string table may hold.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "game/prelude.h"

namespace game {

class BadEscape : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Resolves the backslash escapes of regular expressions, then turns every "%26" into "&".
std::string unescape(std::string_view text);

}  // namespace game
