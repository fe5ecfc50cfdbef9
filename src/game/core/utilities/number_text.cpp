#include "game/core/utilities/number_text.h"

#include <cmath>

#include <fmt/core.h>

namespace game {

// In both, adding zero turns a negative zero into a plain one.

std::string plainText(float number) {
    return fmt::format("{}", number + 0.0f);
}

std::string fixedText(float number, int decimals) {
    const double scale = std::pow(10.0, decimals);
    return fmt::format("{:.{}f}", std::round(number * scale) / scale + 0.0, decimals);
}

}  // namespace game
