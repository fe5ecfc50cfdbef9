// Drives an advertising network's three formats, on the persistent object "Adverts". Each goes from
// idle through loading and ready to visible; an operation that does not fit its state is silently
// refused, and a failed load is tried again. The banner stays hidden under a full-screen advert.
#pragma once

#include "engine/process_wide.h"
#include "game/services/adverts/action_state.h"
#include "game/services/adverts/advert_network.h"

namespace game {

class Advert_Manager : public Component {
public:
    enum class BannerAdTypeList { Default, NativeAds };  // only the first makes a banner
    enum class BannerLoadOnStartSizeList { SmartBanner };

    static inline Ref<Advert_Manager>& Instance = processWide<Ref<Advert_Manager>>();

    Ref<AdvertNetwork> network;

    bool EnableAdverts = true;  // the rewarded video ignores it
    bool DebugLogging = false;
    bool TagForChildDirectedTreatment = false;
    std::string InterstitialId, BannerId, RewardId;
    BannerAdTypeList BannerAdType = BannerAdTypeList::Default;
    bool EnableTestMode = false;
    std::vector<std::string> TestDeviceIds;

    bool IntLoadOnStart = false, IntAutoReload = false;
    bool BannerLoadOnStart = false, BannerShowOnStart = false;
    AdPosition BannerLoadOnStartPos = AdPosition::top;
    BannerLoadOnStartSizeList BannerLoadOnStartSize = BannerLoadOnStartSizeList::SmartBanner;
    bool RewardLoadOnStart = false, RewardAutoReload = false;

    bool UseInterstitialWaitScreen = true;
    Ref<Object> InterstitialWaitScreen;
    float InterstitialWaitTime = 1;

    // ---- Its state, for others to read

    bool IntIsReady = false, IntIsLoading = false, IntIsVisible = false, IntWantedVisible = false;
    bool RewardIsReady = false, RewardIsLoading = false, RewardIsVisible = false,
         RewardWantedVisible = false;
    bool BannerIsReady = false, BannerIsLoading = false, BannerIsVisible = false,
         BannerWantedVisible = false;
    int BannerOverlayDepth = 0;  // how many full-screen adverts cover the banner
    bool isCompleteReward = false;

    void onCreate() override;

    // A forced load never shows the advert itself; it only notes whether that is wanted.
    void LoadInterstitial(bool DisplayImmediately, bool UseWaitScreen);
    void LoadInterstitial(bool DisplayImmediately, bool UseWaitScreen, bool ForcedInternalCall);
    void ShowInterstitial(bool UseWaitScreen);
    void CancelInterstitial();
    void DestroyInterstitial();

    void LoadReward(bool DisplayImmediately);
    void LoadReward(bool DisplayImmediately, bool ForcedInternalCall);
    void ShowReward();

    void LoadBanner(AdSize AdType, AdPosition AdLayout, bool DisplayImmediately);
    void LoadBanner(int Width, int Height, AdPosition AdLayout, bool DisplayImmediately);
    void LoadBanner(AdSize AdType, int XPos, int YPos, bool DisplayImmediately);
    void LoadBanner(int Width, int Height, int XPos, int YPos, bool DisplayImmediately);
    void LoadBanner(bool DisplayImmediately, bool ForcedInternalCall);
    void ShowBanner(bool ForceShow);
    void HideBanner(bool IsOverlay = false);
    void DestroyBanner();

private:
    bool CanPerformAction(const std::string& ActionName, const std::vector<bool>& checks);
    void DebugLog(const std::string& /*Message*/, bool /*IgnoreDebugSetting*/) const {}
    AdRequest GenerateAdRequest() const;
    void replace(Ref<Advert>& advert, const AdDefinition& definition, AdHandlers handlers);
    // Reports it, and says whether to try again.
    bool noteFailure(const std::string& format, const std::string& message) const;

    Routine showBehindWaitScreen();
    Routine retryInterstitial();
    void OnReceiveInterstitial();
    void OnFailedReceiveInterstitial(const std::string& message);
    void OnInterstitialVisible();
    void OnInterstitialHidden();
    void OnInterstitialClick();

    void takeRewardedVideo();
    Routine retryReward();
    void OnReceiveReward();
    void OnFailedReceiveReward(const std::string& message);
    void OnRewardVisible();
    void OnRewardStarted() {}
    void OnRewardCompleted() { isCompleteReward = true; }
    void OnRewardHidden();
    void OnRewardClick();

    bool mayLoadBanner();
    void beginBannerLoad(AdSize size, AdPosition position, Vec2 pixelOffset, bool wanted);
    bool wantsBannerAfterOverlay();
    Routine retryBanner();
    void OnReceiveBanner();
    void OnFailReceiveBanner(const std::string& message);
    void OnBannerVisible();
    void OnBannerHidden();
    void OnBannerClick();

    std::map<std::string, ActionStateItems> ActionState = advertActions();
    Ref<Advert> AdvertBanner, AdvertInterstitial, RewardBasedVideo;
    std::optional<AdSize> BannerInMemoryType;
    AdPosition BannerInMemoryLayout = AdPosition::top;
    bool BannerPrevState = false;  // whether it was wanted before it was covered
    float TimescalePrePause = 1;
    int AttemptedRewardRetries = 0;
};

}  // namespace game
