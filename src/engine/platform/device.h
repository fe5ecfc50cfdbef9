// What the game may know of, and ask of, the machine it runs on. The screen's size is fixed for the
// life of the process; a window of another size shows it scaled.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/math/vector.h"
#include "engine/service.h"

namespace engine {

struct DeviceDefinition {
    int screenWidth = 1280;
    int screenHeight = 720;
    // A window may be any size and is seen from afar. Without this it counts as the screen of a
    // small tablet, so that what is sized in inches takes the same share of it at every resolution.
    std::optional<float> dotsPerInch;
    bool touch = false;
    std::string language = "English";
    // Where the preferences and caches go. If it is empty, nothing is kept.
    std::string dataFolder;
    // Hands a link to the system. If it is empty, links go nowhere.
    std::function<void(const std::string& link)> linkOpener;
};

class Device : public Service<Device> {
public:
    explicit Device(DeviceDefinition definition = {}) : definition_(std::move(definition)) {}

    int screenWidth() const { return definition_.screenWidth; }
    int screenHeight() const { return definition_.screenHeight; }
    Vec2 screenSize() const { return Vec2(screenWidth(), screenHeight()); }
    float dotsPerInch() const;
    // Whether the game is played by touch and tilt rather than by keys and mouse.
    bool isTouch() const { return definition_.touch; }
    // Named in English: "French", "Arabic", or "Unknown".
    const std::string& language() const { return definition_.language; }
    const std::string& dataFolder() const { return definition_.dataFolder; }

    // The wall clock: seconds since 1970-01-01 00:00:00 UTC.
    double utcSeconds() const;
    // From now on the wall clock reads this, and no longer follows the system's.
    void setUtcSeconds(double seconds) { fixedUtcSeconds_ = seconds; }
    // What the clocks of the machine's time zone are ahead of universal time, now.
    double utcOffsetSeconds() const;
    void setUtcOffsetSeconds(double seconds) { fixedUtcOffset_ = seconds; }

    void openLink(const std::string& link) const;

    // The application pauses and quits after this frame.
    void requestQuit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

    // Frames a second that the application does not exceed.
    int targetFrameRate = 60;
    bool keepScreenAwake = false;

private:
    DeviceDefinition definition_;
    std::optional<double> fixedUtcSeconds_;
    std::optional<double> fixedUtcOffset_;
    bool quitRequested_ = false;
};

inline Device& device() {
    return Device::current();
}

}  // namespace engine
