// What the formats share, and the two that cover the screen.
#include "game/services/adverts/advert_manager.h"

#include <utility>

#include "engine/scene/clock.h"
#include "engine/scene/routine.h"
#include "game/services/analytics/analytics.h"

namespace game {
namespace {

constexpr float interstitialRetrySeconds = 2;
constexpr float longestWaitForClosing = 3;
constexpr float lastWaitForClosing = 0.5f;
constexpr float rewardRetrySeconds = 5;
constexpr int mostRewardRetries = 6;

}  // namespace

void Advert_Manager::onCreate() {
    if (Instance) return;
    Instance = this;
    takeRewardedVideo();
    if (RewardLoadOnStart) LoadReward(false);
    if (IntLoadOnStart) LoadInterstitial(false, false);
    if (BannerLoadOnStart) LoadBanner(smartBanner, BannerLoadOnStartPos, BannerShowOnStart);
}

bool Advert_Manager::CanPerformAction(const std::string& ActionName,
                                      const std::vector<bool>& checks) {
    ActionStateItems& items = ActionState.at(ActionName);
    items.UpdateItems(checks);
    const auto unmet = std::ranges::find(items.checks, false, &ActionStateChecks::State);
    if (unmet == items.checks.end()) return true;
    DebugLog(ActionName + " failed - " + unmet->LogMessage, false);
    return false;
}

AdRequest Advert_Manager::GenerateAdRequest() const {
    AdRequest request{.testDevices = {"SIMULATOR"}, .childDirected = TagForChildDirectedTreatment};
    if (EnableTestMode) std::ranges::copy(TestDeviceIds, std::back_inserter(request.testDevices));
    return request;
}

void Advert_Manager::replace(Ref<Advert>& advert, const AdDefinition& definition,
                             AdHandlers handlers) {
    if (advert) advert->discard();
    advert = network->create(definition, std::move(handlers));
    advert->load(GenerateAdRequest());
}

bool Advert_Manager::noteFailure(const std::string& format, const std::string& message) const {
    reportEvent("Adverts", format + " Load Failure", "Error: " + message);
    return network->isReachable();
}

// ---- The interstitial

void Advert_Manager::LoadInterstitial(bool DisplayImmediately, bool UseWaitScreen) {
    if (!EnableAdverts) return;
    if (!CanPerformAction("LoadInterstitial", {!IntIsLoading, !IntIsReady, !IntIsVisible})) {
        if (DisplayImmediately) ShowInterstitial(UseWaitScreen);
        return;
    }
    IntIsLoading = true;
    IntWantedVisible = DisplayImmediately;
    replace(AdvertInterstitial, {AdFormat::interstitial, InterstitialId},
            {.loaded = [this] { OnReceiveInterstitial(); },
             .failed = [this](const std::string& why) { OnFailedReceiveInterstitial(why); },
             .opening = [this] { OnInterstitialVisible(); },
             .closed = [this] { OnInterstitialHidden(); },
             .clicked = [this] { OnInterstitialClick(); }});
}

void Advert_Manager::LoadInterstitial(bool DisplayImmediately, bool UseWaitScreen,
                                      bool ForcedInternalCall) {
    LoadInterstitial(DisplayImmediately && !ForcedInternalCall, UseWaitScreen);
    if (ForcedInternalCall) IntWantedVisible = DisplayImmediately;
}

void Advert_Manager::ShowInterstitial(bool UseWaitScreen) {
    if (!EnableAdverts || !CanPerformAction("ShowInterstitial", {!IntIsVisible})) return;
    if (!IntIsReady) return LoadInterstitial(true, UseWaitScreen, true);
    if (UseWaitScreen && UseInterstitialWaitScreen && InterstitialWaitScreen)
        return startRoutine(showBehindWaitScreen());
    AdvertInterstitial->show();
}

// The wait screen may go with its scene meanwhile, and the advert may be destroyed.
Routine Advert_Manager::showBehindWaitScreen() {
    TimescalePrePause = std::exchange(gameClock().timeScale, 1.0f);
    InterstitialWaitScreen->setActive(true);
    co_await seconds(InterstitialWaitTime);
    if (AdvertInterstitial) AdvertInterstitial->show();

    const double giveUpAt = gameClock().realTime() + longestWaitForClosing;
    while (IntIsReady && gameClock().realTime() < giveUpAt) co_await nextFrame();
    CancelInterstitial();
    if (IntIsReady) co_await seconds(lastWaitForClosing);
    if (InterstitialWaitScreen) InterstitialWaitScreen->setActive(false);
    gameClock().timeScale = TimescalePrePause;
}

void Advert_Manager::CancelInterstitial() {
    if (EnableAdverts) IntWantedVisible = false;
}

void Advert_Manager::DestroyInterstitial() {
    if (!EnableAdverts) return;
    IntIsReady = IntIsLoading = IntIsVisible = IntWantedVisible = false;
    if (AdvertInterstitial) std::exchange(AdvertInterstitial, nullptr)->discard();
}

void Advert_Manager::OnReceiveInterstitial() {
    IntIsReady = true;
    IntIsLoading = false;
    if (IntWantedVisible) ShowInterstitial(false);
}

void Advert_Manager::OnFailedReceiveInterstitial(const std::string& message) {
    IntIsReady = IntIsLoading = false;
    if (noteFailure("Interstitial", message)) startRoutine(retryInterstitial());
}

Routine Advert_Manager::retryInterstitial() {
    co_await seconds(interstitialRetrySeconds);
    if (!IntIsLoading) LoadInterstitial(IntWantedVisible, false);
}

void Advert_Manager::OnInterstitialVisible() {
    IntIsVisible = true;
    HideBanner(true);
}

void Advert_Manager::OnInterstitialHidden() {
    IntIsReady = IntIsVisible = false;
    if (IntAutoReload) LoadInterstitial(false, false);
    ShowBanner(false);
}

void Advert_Manager::OnInterstitialClick() {
    reportEvent("Adverts", "Interstitial Clicked", "CLIENT_ID");
}

// ---- The rewarded video, of which there is only ever one

void Advert_Manager::takeRewardedVideo() {
    if (RewardBasedVideo) return;
    RewardBasedVideo =
        network->create({AdFormat::rewarded, RewardId},
                        {.loaded = [this] { OnReceiveReward(); },
                         .failed = [this](const std::string& why) { OnFailedReceiveReward(why); },
                         .opening = [this] { OnRewardVisible(); },
                         .closed = [this] { OnRewardHidden(); },
                         .clicked = [this] { OnRewardClick(); },
                         .started = [this] { OnRewardStarted(); },
                         .rewarded = [this] { OnRewardCompleted(); }});
}

void Advert_Manager::LoadReward(bool DisplayImmediately) {
    if (!CanPerformAction("LoadReward", {!RewardIsLoading, !RewardIsReady, !RewardIsVisible})) {
        if (DisplayImmediately) ShowReward();
        return;
    }
    RewardIsLoading = true;
    RewardWantedVisible = DisplayImmediately;
    takeRewardedVideo();
    RewardBasedVideo->load(GenerateAdRequest());
}

void Advert_Manager::LoadReward(bool DisplayImmediately, bool ForcedInternalCall) {
    LoadReward(DisplayImmediately && !ForcedInternalCall);
    if (ForcedInternalCall) RewardWantedVisible = DisplayImmediately;
}

void Advert_Manager::ShowReward() {
    if (!CanPerformAction("ShowReward", {!RewardIsVisible})) return;
    if (!RewardIsReady) return LoadReward(true, true);
    RewardBasedVideo->show();
}

void Advert_Manager::OnReceiveReward() {
    RewardIsReady = true;
    RewardIsLoading = false;
    AttemptedRewardRetries = 0;
    if (RewardWantedVisible) ShowReward();
}

void Advert_Manager::OnFailedReceiveReward(const std::string& message) {
    RewardIsReady = RewardIsLoading = false;
    if (noteFailure("Reward", message)) startRoutine(retryReward());
}

Routine Advert_Manager::retryReward() {
    co_await realSeconds(rewardRetrySeconds);
    if (RewardIsLoading || AttemptedRewardRetries >= mostRewardRetries) co_return;
    ++AttemptedRewardRetries;
    LoadReward(RewardWantedVisible);
}

void Advert_Manager::OnRewardVisible() {
    RewardIsVisible = true;
    HideBanner(true);
}

void Advert_Manager::OnRewardHidden() {
    RewardIsReady = RewardIsVisible = false;
    if (RewardAutoReload) LoadReward(false);
    ShowBanner(false);
}

void Advert_Manager::OnRewardClick() {
    reportEvent("Adverts", "Reward Clicked");
}

}  // namespace game
