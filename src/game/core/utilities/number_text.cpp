#include "game/core/utilities/number_text.h"

#include <cmath>

#include <fmt/core.h>

namespace game {
namespace {

// Below this a rounded number is a whole one of at most fifteen digits, exact in a double.
constexpr double largestWritten = 1e15;

// The digits of a whole number of hundredths, say, with the point put in: the instruments write
// several numbers in every frame, and this takes a tenth of the time of formatting a double.
std::string withPoint(long long hundredths, int decimals) {
    const bool negative = hundredths < 0;
    std::string digits = std::to_string(negative ? -hundredths : hundredths);
    const auto wanted = static_cast<std::size_t>(decimals) + 1;
    if (digits.size() < wanted) digits.insert(0, wanted - digits.size(), '0');
    if (decimals > 0) digits.insert(digits.size() - static_cast<std::size_t>(decimals), 1, '.');
    return negative ? "-" + digits : digits;
}

}  // namespace

// In both, adding zero turns a negative zero into a plain one.

std::string plainText(float number) {
    return fmt::format("{}", number + 0.0f);
}

std::string fixedText(float number, int decimals) {
    const double scale = std::pow(10.0, decimals);
    const double rounded = std::round(number * scale);
    if (decimals >= 0 && std::abs(rounded) < largestWritten)
        return withPoint(static_cast<long long>(rounded), decimals);
    return fmt::format("{:.{}f}", rounded / scale + 0.0, decimals);
}

}  // namespace game
