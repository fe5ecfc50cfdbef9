// The bridge to our helper class on Android, which knows things of the device that the engine does
// not. It is set up once, on first use. Where there is no such runtime, as on a desktop, it is
// never ready and every operation gives its fallback.
#pragma once

#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "engine/process_wide.h"
#include "engine/scene/component.h"
#include "game/prelude.h"

namespace game {

// The runtime's current activity, which the game only passes on.
struct Activity {
    void* handle = nullptr;

    bool operator==(const Activity&) const = default;
};

using HelperValue = std::variant<std::monostate, Activity, int, std::int64_t, float, std::string>;
using HelperArguments = std::vector<HelperValue>;

// Calls the static method of that name.
using HelperClass = std::function<HelperValue(const std::string& method, const HelperArguments&)>;

class AndroidRuntime {
public:
    virtual ~AndroidRuntime() = default;

    virtual bool attachCurrentThread() = 0;
    virtual Activity currentActivity() = 0;
    virtual HelperClass openClass(const std::string& name) = 0;
};

class JarLoader : public Component {
public:
    // Whoever starts the game on Android sets it.
    static inline auto& runtime = processWide<std::shared_ptr<AndroidRuntime>>();

    static inline bool& LoggingEnabled = processWide(false);
    static inline bool& ScriptReady = processWide(false);
    static inline bool& ScriptInitialised = processWide(false);
    static inline Activity& ActivityContext = processWide<Activity>();
    static inline HelperClass& JavaClass = processWide<HelperClass>();

    void onCreate() override;

    static void GetInstance();
    static void DebugLog(const std::string& Message);

    // The installed packages whose names start so, each followed by a comma.
    static std::string GetPackageList(const std::string& searchString);
    static std::string GetSelfPackageName();

    static void DoHapticFeedback(int Type);
    // The strength runs from 0 to 1.
    static void DoVibration(float Miliseconds, float Strength);
    static void StopVibration();

    static std::int64_t GetMillisecondsSinceBoot();
    static int GetDensity();
    static float GetXDPI();
    static float GetYDPI();

    static void DisplayToastMessage(const std::string& inString);
    static void CancelToastMessage();

    static std::int64_t GetAvailableMemory();
    static std::int64_t GetUsedMemory();
    static std::int64_t GetTotalMemory();
    static std::int64_t GetMaxMemory();
    static std::int64_t GetFreeMemory();
};

}  // namespace game
