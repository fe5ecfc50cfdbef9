#include <utility>

#include "engine/scene/routine.h"
#include "game/services/adverts/advert_manager.h"
#include "game/services/analytics/analytics.h"

namespace game {
namespace {

constexpr float retrySeconds = 2;

}  // namespace

void Advert_Manager::LoadBanner(AdSize AdType, AdPosition AdLayout, bool DisplayImmediately) {
    if (!EnableAdverts) return;
    if (!mayLoadBanner()) {
        if (BannerInMemoryType == AdType && BannerInMemoryLayout == AdLayout) {
            if (DisplayImmediately) ShowBanner(false);
            return;
        }
        DestroyBanner();
    }
    beginBannerLoad(AdType, AdLayout, Vec2(0), DisplayImmediately);
}

void Advert_Manager::LoadBanner(AdSize AdType, int XPos, int YPos, bool DisplayImmediately) {
    if (!EnableAdverts) return;
    if (!mayLoadBanner()) DestroyBanner();
    beginBannerLoad(AdType, AdPosition::topLeft, Vec2(XPos, YPos), DisplayImmediately);
}

void Advert_Manager::LoadBanner(int Width, int Height, AdPosition AdLayout,
                                bool DisplayImmediately) {
    LoadBanner(AdSize{Width, Height}, AdLayout, DisplayImmediately);
}

void Advert_Manager::LoadBanner(int Width, int Height, int XPos, int YPos,
                                bool DisplayImmediately) {
    LoadBanner(AdSize{Width, Height}, XPos, YPos, DisplayImmediately);
}

void Advert_Manager::LoadBanner(bool DisplayImmediately, bool ForcedInternalCall) {
    LoadBanner(BannerInMemoryType.value_or(smartBanner), BannerInMemoryLayout,
               DisplayImmediately && !ForcedInternalCall);
    if (ForcedInternalCall) BannerWantedVisible = DisplayImmediately;
}

bool Advert_Manager::mayLoadBanner() {
    return CanPerformAction("LoadBanner", {!BannerIsLoading, !BannerIsReady, !BannerIsVisible});
}

void Advert_Manager::beginBannerLoad(AdSize size, AdPosition position, Vec2 pixelOffset,
                                     bool wanted) {
    BannerIsLoading = true;
    BannerWantedVisible = wanted;
    BannerInMemoryType = size;
    BannerInMemoryLayout = position;
    if (BannerAdType != BannerAdTypeList::Default) return;
    replace(AdvertBanner, {AdFormat::banner, BannerId, size, position, pixelOffset},
            {.loaded = [this] { OnReceiveBanner(); },
             .failed = [this](const std::string& why) { OnFailReceiveBanner(why); },
             .opening = [this] { OnBannerVisible(); },
             .closed = [this] { OnBannerHidden(); },
             .clicked = [this] { OnBannerClick(); }});
}

void Advert_Manager::DestroyBanner() {
    if (!EnableAdverts) return;
    BannerIsReady = BannerIsLoading = BannerIsVisible = BannerWantedVisible = false;
    BannerInMemoryType.reset();
    BannerInMemoryLayout = AdPosition::top;
    if (AdvertBanner) std::exchange(AdvertBanner, nullptr)->discard();
}

void Advert_Manager::HideBanner(bool IsOverlay) {
    if (!EnableAdverts) return;
    if (IsOverlay && BannerOverlayDepth++ == 0) BannerPrevState = BannerWantedVisible;
    BannerIsVisible = BannerWantedVisible = false;
    if (AdvertBanner) AdvertBanner->hide();
}

void Advert_Manager::ShowBanner(bool ForceShow) {
    if (!EnableAdverts) return;
    if (BannerOverlayDepth > 0 && !ForceShow && !wantsBannerAfterOverlay()) return;
    BannerWantedVisible = true;
    if (!CanPerformAction("ShowBanner", {!BannerIsVisible})) return;
    if (!BannerIsReady) return LoadBanner(true, true);
    if (AdvertBanner) AdvertBanner->show();
}

// Takes one cover off. Under the last, the banner is as it was before the first.
bool Advert_Manager::wantsBannerAfterOverlay() {
    if (--BannerOverlayDepth > 0) return false;
    BannerWantedVisible = BannerPrevState;
    return BannerWantedVisible;
}

void Advert_Manager::OnReceiveBanner() {
    BannerIsReady = true;
    BannerIsLoading = false;
    if (BannerWantedVisible) return ShowBanner(false);
    HideBanner(false);
}

void Advert_Manager::OnFailReceiveBanner(const std::string& message) {
    BannerIsReady = BannerIsLoading = false;
    if (noteFailure("Banner", message)) startRoutine(retryBanner());
}

Routine Advert_Manager::retryBanner() {
    co_await seconds(retrySeconds);
    if (BannerIsLoading) co_return;
    BannerInMemoryType.reset();
    BannerInMemoryLayout = AdPosition::top;
    LoadBanner(BannerWantedVisible, false);
}

void Advert_Manager::OnBannerVisible() {
    BannerIsVisible = true;
    if (!BannerWantedVisible) HideBanner(false);
}

void Advert_Manager::OnBannerHidden() {
    BannerIsVisible = false;
    if (BannerWantedVisible) ShowBanner(false);
}

void Advert_Manager::OnBannerClick() {
    reportEvent("Adverts", "Banner Clicked", "CLIENT_ID");
}

}  // namespace game
