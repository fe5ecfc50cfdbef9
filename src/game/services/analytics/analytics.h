// The analytics service, on the persistent object "Analytics". It has one tracker for the game and
// one for the house adverts. It also makes the device's id and seeds the rules' generator.
#pragma once

#include "engine/process_wide.h"
#include "engine/scene/component.h"
#include "game/prelude.h"
#include "game/services/analytics/tracker.h"

namespace game {

class Analytics : public Component {
public:
    static inline Ref<Analytics>& Instance = processWide<Ref<Analytics>>();

    std::string AppName = "App Name Here";
    std::string PropertyID;
    std::string XPZPropertyID;
    std::string BundleID;
    std::string AppVersion;
    int DispatchPeriod = 5;
    int SampleFrequency = 100;
    int SessionTimeout = 1800;
    std::string clientID;

    Tracker XPZMobileTracker;
    Tracker MobileTracker;

    void onCreate() override;
    void beforeFirstFrame() override { LogScreen("Start"); }
    void onFrame() override;

    void LogScreen(const std::string& title) { MobileTracker.screenView(title); }
    void XPZLogScreen(const std::string& title) { XPZMobileTracker.screenView(title); }

    void LogEvent(const std::string& titleCat, const std::string& titleAction,
                  const std::string& titleLabel, int value);
    void XPZLogEvent(const std::string& titleCat, const std::string& titleAction,
                     const std::string& titleLabel, int value);

    void LogError(const std::string& description, bool isFatal);
    void XPZLogError(const std::string& description, bool isFatal);

    void SetOnTracker(const std::string& field, const std::string& value);

    // The trackers keep their own time, so there is nothing for these to do.
    void ForceDispatchHits(bool /*xpz*/) {}
    void StartSession() {}
    void StopSession() {}
    void XPZStartSession() {}
    void XPZStopSession() {}

private:
    TrackerSetup setupFor(const std::string& property) const;
};

// For the game's own tracker. They do nothing where there is no service.
void reportScreen(const std::string& title);
void reportEvent(const std::string& category, const std::string& action,
                 const std::string& label = {});

}  // namespace game
