/*
 * Works out the answers about the machine that are more than a stored value; a value that has been
 * set goes before the system's.
 */
#include "engine/platform/device.h"

#include <chrono>
#include <ctime>

namespace engine {

float Device::dotsPerInch() const {
    constexpr float nominalInchesHigh = 4.5f;
    // A screen 720 pixels high counts as 160 dots per inch.
    return definition_.dotsPerInch.value_or(screenSize().y / nominalInchesHigh);
}

double Device::utcSeconds() const {
    if (fixedUtcSeconds_) return *fixedUtcSeconds_;
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

double Device::utcOffsetSeconds() const {
    if (fixedUtcOffset_) return *fixedUtcOffset_;
    // Taken from utcSeconds, so a fixed clock also decides whether summer time applies.
    const auto now = static_cast<std::time_t>(utcSeconds());
    std::tm local{};
    return localtime_r(&now, &local) ? static_cast<double>(local.tm_gmtoff) : 0;
}

void Device::openLink(const std::string& link) const {
    if (definition_.linkOpener) definition_.linkOpener(link);
}

}  // namespace engine
