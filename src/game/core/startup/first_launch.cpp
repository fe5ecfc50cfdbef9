/*
 * Stores one moment as text, in seconds from the start of 2010, and measures the time since then.
 * A stored moment is never overwritten. If none can be read, the count starts at 2010 itself.
 */
#include "game/core/startup/first_launch.h"

#include <charconv>

#include <fmt/core.h>

#include "engine/platform/device.h"
#include "engine/storage/preferences.h"
#include "game/prelude.h"

namespace game {
namespace {

constexpr const char* key = "secfirstlaunch";

double secondsSince2010() {
    constexpr double from1970To2010 = 1'262'304'000;
    return device().utcSeconds() - from1970To2010;
}

}  // namespace

void noteFirstLaunch() {
    if (preferences().contains(key)) return;
    preferences().setText(key, fmt::format("{:.3f}", secondsSince2010()));
    preferences().save();
}

double secondsSinceFirstLaunch() {
    const std::string text = preferences().text(key);
    const char* end = text.data() + text.size();
    double first = 0;
    const auto [stop, error] = std::from_chars(text.data(), end, first);
    // from_chars accepts "inf" and leaves the x of "12x" unread, so its error code alone is not
    // enough.
    const bool isNumber = error == std::errc() && stop == end && std::isfinite(first);
    return secondsSince2010() - (isNumber ? first : 0);
}

}  // namespace game
