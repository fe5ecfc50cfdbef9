#include "game/services/device/jar_loader.h"

#include <utility>

#include "engine/log.h"
#include "engine/platform/device.h"
#include "engine/platform/memory.h"
#include "engine/scene/object.h"
#include "game/services/analytics/analytics.h"

namespace game {
namespace {

constexpr int strongestVibration = 255;
constexpr int toastSeconds = 5;

bool hasHelper() {
    JarLoader::GetInstance();
    return JarLoader::JavaClass != nullptr;
}

bool isReady() {
    return hasHelper() && JarLoader::ActivityContext.handle;
}

bool isReadyOrReport(const char* failure) {
    if (isReady()) return true;
    if (Analytics::Instance) Analytics::Instance->LogError(failure, false);
    return false;
}

template <class Result>
Result ask(const char* method, const HelperArguments& arguments = {}) {
    const HelperValue answer = JarLoader::JavaClass(method, arguments);
    require(std::holds_alternative<Result>(answer), "the helper's answer has another type", method);
    return std::get<Result>(answer);
}

template <class Result>
Result askDotsPerInch(const char* method, const char* failure) {
    if (isReadyOrReport(failure)) return ask<Result>(method, {JarLoader::ActivityContext});
    return static_cast<Result>(roundToInt(device().dotsPerInch()));
}

std::int64_t askMemory(const char* method, std::int64_t fallback) {
    return hasHelper() ? ask<std::int64_t>(method) : fallback;
}

std::int64_t systemMemory() {
    return systemMegabytes() * 1000;
}

}  // namespace

void JarLoader::onCreate() {
    if (std::exchange(ScriptReady, true)) destroy();
}

void JarLoader::GetInstance() {
    if (std::exchange(ScriptInitialised, true)) return;
    if (!ScriptReady) createObject("JarLoaderObj").add<JarLoader>();
    if (ActivityContext.handle && JavaClass) return;
    if (!runtime || !runtime->attachCurrentThread())
        return DebugLog("Failed to attach current thread to Java (Dalvik) VM");
    ActivityContext = runtime->currentActivity();
    JavaClass = runtime->openClass("com.tovelle.PackageLister.JarLoader");
}

void JarLoader::DebugLog(const std::string& Message) {
    if (LoggingEnabled) logInfo("{}", Message);
}

std::string JarLoader::GetPackageList(const std::string& searchString) {
    return isReady() ? ask<std::string>("GetPackageList", {ActivityContext, searchString}) : "";
}

std::string JarLoader::GetSelfPackageName() {
    return isReady() ? ask<std::string>("GetSelfPackageName", {ActivityContext}) : "Unknown";
}

void JarLoader::DoHapticFeedback(int Type) {
    if (isReadyOrReport("Java Haptic Feedback failure!"))
        JavaClass("HapticFeedback", {ActivityContext, Type});
}

void JarLoader::DoVibration(float Miliseconds, float Strength) {
    if (!isReadyOrReport("Java Vibration failure!")) return;
    const int amplitude = std::max(1, roundToInt(clamp01(Strength) * strongestVibration));
    JavaClass("DoVibrate", {ActivityContext, static_cast<std::int64_t>(Miliseconds), amplitude});
}

void JarLoader::StopVibration() {
    logInfo("Stopping vibration..");
    if (isReadyOrReport("Java stop vibration failure!")) JavaClass("StopVibrate", {});
}

std::int64_t JarLoader::GetMillisecondsSinceBoot() {
    if (!isReadyOrReport("Java milliseconds since boot failure!")) return -1;
    return ask<std::int64_t>("GetMillisecondsSinceBoot");
}

int JarLoader::GetDensity() {
    return askDotsPerInch<int>("GetDensity",
                               "Java DPI failure! Using the engine's screen dpi instead");
}

float JarLoader::GetXDPI() {
    return askDotsPerInch<float>("GetXDPI", "Java XDPI failure!");
}

float JarLoader::GetYDPI() {
    return askDotsPerInch<float>("GetYDPI", "Java YDPI failure!");
}

void JarLoader::DisplayToastMessage(const std::string& inString) {
    if (hasHelper()) JavaClass("DisplayToast", {ActivityContext, inString, toastSeconds});
}

void JarLoader::CancelToastMessage() {
    if (hasHelper()) JavaClass("ForceEndToast", {});
}

std::int64_t JarLoader::GetAvailableMemory() {
    return askMemory("GetAvailableMemory", systemMemory());
}

std::int64_t JarLoader::GetUsedMemory() {
    return askMemory("GetUsedMemory", heapBytesInUse());
}

std::int64_t JarLoader::GetTotalMemory() {
    return askMemory("GetTotalMemory", systemMemory());
}

std::int64_t JarLoader::GetMaxMemory() {
    return askMemory("GetMaxMemory", systemMemory());
}

std::int64_t JarLoader::GetFreeMemory() {
    return askMemory("GetFreeMemory", heapBytesInUse() - systemMemory());
}

}  // namespace game
