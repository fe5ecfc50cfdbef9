/*
 * Splits a command line into arguments that are taken from the front one by one. The object and
 * the words it hands out are views of the caller's line, which must outlive them. After the last
 * argument, end() rejects anything left over.
 */
#include "driver/words.h"

#include <charconv>
#include <utility>

namespace tools {
namespace {

// The carriage return is there for lines that end in CR LF.
constexpr std::string_view blanks = " \t\r";

std::string_view trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(blanks);
    return first == text.npos ? "" : text.substr(first, text.find_last_not_of(blanks) + 1 - first);
}

template <class Number>
Number parsed(std::string_view word, const std::string& kind) {
    Number value{};
    const char* last = word.data() + word.size();
    const auto [end, error] = std::from_chars(word.data(), last, value);
    // Rejects trailing characters, as in 12x, and also inf and nan, which from_chars accepts for a
    // float.
    if (error != std::errc() || end != last || !std::isfinite(value)) {
        throw DriverError(std::string(word) + " is not " + kind);
    }
    return value;
}

}  // namespace

Words::Words(std::string_view line) : rest_(trimmed(line)) {}

std::string_view Words::word() {
    expectMore();
    const std::string_view first = rest_.substr(0, rest_.find_first_of(blanks));
    rest_ = trimmed(rest_.substr(first.size()));
    return first;
}

std::string Words::rest() {
    expectMore();
    // Leaves rest_ empty, so that end() passes afterwards.
    return std::string(std::exchange(rest_, {}));
}

float Words::number() {
    return parsed<float>(word(), "a number");
}

int Words::integer() {
    return parsed<int>(word(), "a whole number");
}

float Words::seconds() {
    constexpr float day = 24 * 60 * 60;
    const float value = number();
    if (value < 0 || value > day) throw DriverError("the time must be from 0 seconds to a day");
    return value;
}

void Words::end() const {
    if (!empty()) throw DriverError("unexpected argument: " + std::string(rest_));
}

void Words::expectMore() const {
    if (empty()) throw DriverError("an argument is missing");
}

}  // namespace tools
