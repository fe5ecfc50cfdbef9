// The manager's life, its reports and its stored tree.
#include "game/services/cross_promotion/xpz_manager.h"

#include <utility>

#include "engine/log.h"
#include "engine/storage/preferences.h"
#include "game/core/state/config.h"
#include "game/services/analytics/analytics.h"
#include "game/services/cross_promotion/saved_tree.h"
#include "game/services/device/jar_loader.h"
#include "game/services/settings/settings.h"
#include "game/services/web/plain_text.h"
#include "game/services/web/web.h"

namespace game {
namespace {

constexpr const char* treeKey = "XPZAdvertData";
constexpr const char* gamesLoggedKey = "XPZTotalGamesLogged";
constexpr int framesBeforeSave = 15;

void reportHouseEvent(const std::string& category, const std::string& action,
                      const std::string& label = {}) {
    if (Analytics::Instance) Analytics::Instance->XPZLogEvent(category, action, label, 0);
}

// A device answers with names that each end in a comma. An answer this short names no real game.
constexpr std::size_t shortestListing = 3;

// The names in a device's answer, trimmed and in lower case.
std::vector<std::string> namesIn(std::string_view listing) {
    std::vector<std::string> names;
    for (const std::string_view part : splitAt(listing, ',')) {
        const std::string_view name = withoutBlanksAround(part);
        if (!name.empty()) names.push_back(inLowerCase(name));
    }
    return names;
}

const char* verdict(bool passed) {
    return passed ? "PASS" : "FAIL";
}

}  // namespace

std::vector<std::string> XPZ_Manager::listsFor(Platform platform) {
    if (settings.houseAdvertHost.empty()) return {};
    const bool tv = platform == Platform::TV;
    return {addressOn(settings.houseAdvertHost, tv ? "/ad/6.json" : "/ad/1.json")};
}

void XPZ_Manager::onCreate() {
    if (Instance) {
        setEnabled(false);
        return destroy();
    }
    Instance = this;
    if (platform == Platform::TV) {
        for (const std::string& list : listsFor(platform)) jsonUrls.at(0) = list;
    }
    bundleId = Config::BundleID;
    appVersion = VERANDEL_VERSION;
}

void XPZ_Manager::beforeFirstFrame() try {
    logStart();
    UpdateInstalledPackages();
    if (jsonUrls.empty()) return;
    const bool loaded = LoadXPZData();
    startRoutine(DownloadXPZData(loaded));
    if (loaded) RefreshActiveAdSlots();
} catch (const AdvertDataError& damage) {
    reportFailure(damage.what());
}

void XPZ_Manager::logStart() const {
    const std::string& expected = settings.expectedHouseAdvertProperty;
    const bool isExpected = !Analytics::Instance || Analytics::Instance->XPZPropertyID == expected;
    if (!isExpected) logError("The XPZ property id is invalid; it should be \"{}\"", expected);
    logInfo("XPZ Init [{}] {} ({}) - XPZLog[{}] ImpLog[{}] ClkLog[{}]", internalScriptVersion,
            bundleId, appVersion, verdict(isExpected), verdict(logAdImpressions),
            verdict(logAdClicks));
}

// The short answer of the first house is left out of the list, though it still counts as a game of
// that house in the report.
void XPZ_Manager::UpdateInstalledPackages() {
    note("XPZ Updating Installed Packages");
    installedApps.clear();
    const std::string tovelle = JarLoader::GetPackageList("com.tovelle.");
    const std::string yarrowby = JarLoader::GetPackageList("com.yarrowbygames.");
    const std::string listing = (tovelle.size() < shortestListing ? "" : tovelle) + yarrowby;
    if (listing.empty()) {
        note("Filtered package list was empty!");
    } else {
        installedApps = namesIn(listing);
        if (installedApps.empty()) note("No other installed packages found matching filter!");
    }
    reportInstalledOnce(namesIn(tovelle).size(), namesIn(yarrowby).size());
}

void XPZ_Manager::reportInstalledOnce(std::size_t tovelle, std::size_t yarrowby) {
    if (preferences().contains(gamesLoggedKey)) return;
    reportHouseEvent("Total Tovelle games installed", std::to_string(tovelle));
    reportHouseEvent("Total Yarrowby games installed", std::to_string(yarrowby));
    preferences().setInteger(gamesLoggedKey, 1);
}

bool XPZ_Manager::IsPackageInstalled(const std::string& packageName) const {
    const std::string name = inLowerCase(packageName);
    return std::ranges::any_of(installedApps,
                               [&](const std::string& app) { return contains(name, app); });
}

// ---- Reports

void XPZ_Manager::OnImpression(const std::string& packageName, bool isBackscreen) {
    if (Instance->logAdImpressions) Instance->reportTraffic("XPZ Views", packageName, isBackscreen);
}

void XPZ_Manager::OnClick(const std::string& packageName, bool isBackscreen) {
    if (Instance->logAdClicks) Instance->reportTraffic("XPZ Clicks", packageName, isBackscreen);
}

void XPZ_Manager::reportTraffic(const char* category, const std::string& packageName,
                                bool isBackscreen) const {
    reportHouseEvent(category, bundleId + (isBackscreen ? " (backscreen)" : " (main)"),
                     packageName);
}

void XPZ_Manager::reportFailure(const std::string& description) {
    if (Analytics::Instance) Analytics::Instance->XPZLogError(description, false);
}

void XPZ_Manager::note(const std::string& line) const {
    if (advancedLogging) logInfo("{}", line);
}

// ---- The stored tree

void XPZ_Manager::onFrame() {
    if (framesUntilXPZSave > 0 && --framesUntilXPZSave == 0) SaveXPZData(true);
}

void XPZ_Manager::onApplicationPause(bool paused) {
    if (paused) return saveBeforeLeaving();
    hasQuitForceSaveBeenCalled = false;
}

void XPZ_Manager::saveBeforeLeaving() {
    if (!std::exchange(hasQuitForceSaveBeenCalled, true)) SaveXPZData(true);
}

void XPZ_Manager::SaveXPZData(bool forceSave) {
    framesUntilXPZSave = forceSave ? -1 : framesBeforeSave;
    if (forceSave && !jsonUrls.empty()) preferences().setText(treeKey, EncodeXPZData());
}

bool XPZ_Manager::LoadXPZData() {
    const std::string text = preferences().text(treeKey);
    if (!text.empty()) advertData = DecodeXPZData(text);
    return !text.empty();
}

std::string XPZ_Manager::EncodeXPZData() const {
    return encodeTree(advertData);
}

AdvertTree XPZ_Manager::DecodeXPZData(const std::string& text) {
    return decodeTree(text);
}

}  // namespace game
