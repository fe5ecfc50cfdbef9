/*
 * Sets up two trackers under one device id, and passes hits on to one or the other. These calls
 * only queue the hits; onFrame is what lets the trackers send them. onCreate must run before the
 * first frame, since it gives both trackers their setup and the user id by which they decide
 * whether the device is in the sample.
 */
#include "game/services/analytics/analytics.h"

#include "engine/platform/device.h"
#include "engine/scene/chance.h"
#include "engine/storage/preferences.h"
#include "game/core/state/config.h"

namespace game {
namespace {

constexpr const char* deviceIdKey = "DeviceID";

// The low 32 bits of the time on the local clocks, in tenths of a microsecond since the year 1.
std::uint32_t clockTicks() {
    constexpr std::int64_t ticksBefore1970 = 621'355'968'000'000'000;
    constexpr double ticksPerSecond = 1e7;
    const double localSeconds = device().utcSeconds() + device().utcOffsetSeconds();
    // The ticks before 1970 are added as an integer after the rounding, since in a double of that
    // size neighbouring values lie 128 ticks apart. The low 32 bits come round again about every
    // 429 seconds.
    return static_cast<std::uint32_t>(ticksBefore1970 +
                                      std::llround(localSeconds * ticksPerSecond));
}

std::string newDeviceId() {
    // The second number may be negative: 1700000000 and -42 give "1700000000-42".
    return std::to_string(static_cast<std::int64_t>(device().utcSeconds())) +
           std::to_string(rulesRandom().between(INT32_MIN, INT32_MAX));
}

}  // namespace

void Analytics::onCreate() {
    if (!Instance) Instance = this;
    // Comes before newDeviceId, which draws from this generator.
    chance().seedRules(clockTicks());
    BundleID = Config::BundleID;
    AppVersion = VERANDEL_VERSION;
    if (!preferences().contains(deviceIdKey)) preferences().setText(deviceIdKey, newDeviceId());
    clientID = preferences().text(deviceIdKey);
    XPZMobileTracker.setUp(setupFor(XPZPropertyID));
    MobileTracker.setUp(setupFor(PropertyID));
    SetOnTracker(Tracker::userIdField, clientID);
}

void Analytics::onFrame() {
    XPZMobileTracker.dispatchIfDue();
    MobileTracker.dispatchIfDue();
}

TrackerSetup Analytics::setupFor(const std::string& property) const {
    // Copies the fields as they are now, so BundleID and AppVersion must be filled in first, and a
    // later change of DispatchPeriod or SampleFrequency does not reach the trackers.
    return {property, AppName, BundleID, AppVersion, DispatchPeriod, SampleFrequency};
}

void Analytics::LogEvent(const std::string& titleCat, const std::string& titleAction,
                         const std::string& titleLabel, int value) {
    MobileTracker.event(titleCat, titleAction, titleLabel, value);
}

void Analytics::XPZLogEvent(const std::string& titleCat, const std::string& titleAction,
                            const std::string& titleLabel, int value) {
    XPZMobileTracker.event(titleCat, titleAction, titleLabel, value);
}

void Analytics::LogError(const std::string& description, bool isFatal) {
    MobileTracker.exception(description, isFatal);
}

void Analytics::XPZLogError(const std::string& description, bool isFatal) {
    XPZMobileTracker.exception(description, isFatal);
}

void Analytics::SetOnTracker(const std::string& field, const std::string& value) {
    XPZMobileTracker.set(field, value);
    MobileTracker.set(field, value);
}

void reportScreen(const std::string& title) {
    if (Analytics::Instance) Analytics::Instance->LogScreen(title);
}

void reportEvent(const std::string& category, const std::string& action, const std::string& label) {
    if (Analytics::Instance) Analytics::Instance->LogEvent(category, action, label, 0);
}

}  // namespace game
