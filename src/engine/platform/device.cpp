#include "engine/platform/device.h"

#include <chrono>

namespace engine {

float Device::dotsPerInch() const {
    constexpr float nominalInchesHigh = 4.5f;
    return definition_.dotsPerInch.value_or(screenSize().y / nominalInchesHigh);
}

double Device::utcSeconds() const {
    if (fixedUtcSeconds_) return *fixedUtcSeconds_;
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

void Device::openLink(const std::string& link) const {
    if (definition_.linkOpener) definition_.linkOpener(link);
}

}  // namespace engine
