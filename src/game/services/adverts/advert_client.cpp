#include "game/services/adverts/advert_client.h"

#include <utility>

#include "engine/platform/device.h"
#include "engine/ui/widgets/canvas.h"
#include "engine/ui/widgets/controls.h"
#include "engine/ui/widgets/displays.h"
#include "game/services/settings/settings.h"
#include "game/services/web/json.h"
#include "game/services/web/picture_download.h"

namespace game {
namespace {

constexpr int inFrontOfAll = -10;
constexpr Layout closeButton{Align::topRight, {-12, 12}, {44, 44}};

Request advertRequest(const AdDefinition& advert, const AdRequest& request) {
    constexpr const char* formats[] = {"banner", "interstitial", "rewarded"};
    return postTo(settings.advertHost, "/advert",
                  {{"format", formats[static_cast<int>(advert.format)]},
                   {"unit", advert.unitId},
                   {"width", advert.size.width},
                   {"height", advert.size.height},
                   {"testDevices", request.testDevices},
                   {"childDirected", request.childDirected}});
}

class PictureAdvert : public Advert {
public:
    PictureAdvert(AdDefinition definition, AdHandlers handlers)
        : definition_(std::move(definition)), handlers_(std::move(handlers)) {}

    void load(const AdRequest& request) override { startRoutine(fetch(request)); }

    void show() override {
        if (view_ || !texture_) return;
        view_ = object().addChild("View");
        const Canvas& canvas = view_->add<Canvas>({.depth = inFrontOfAll});
        if (definition_.format == AdFormat::banner) {
            addPicture(bannerLayout(canvas));
        } else {
            coverScreen();
        }
        handlers_.opening();
        if (definition_.format == AdFormat::rewarded) startRoutine(earnReward(view_));
    }

    void hide() override {
        if (!view_) return;
        view_->setActive(false);
        std::exchange(view_, nullptr)->destroy();
        handlers_.closed();
    }

private:
    Routine fetch(AdRequest request) {
        co_await nextFrame();
        if (settings.advertHost.empty()) co_return handlers_.failed("No advert host is set");
        Download offer(advertRequest(definition_, request));
        co_await finished(offer);
        if (offer.answer().failed()) co_return handlers_.failed(offer.answer().error);

        const Json described = jsonIn(offer.answer());
        link_ = textAt(described, "link");
        if (!isSafeLink(link_)) co_return handlers_.failed("No advert was offered");
        PictureDownload picture(textAt(described, "image"));
        co_await finished(picture);
        if (!picture.error().empty()) co_return handlers_.failed(picture.error());
        texture_ = picture.texture();
        handlers_.loaded();
    }

    Routine earnReward(Ref<Object> view) {
        handlers_.started();
        co_await realSeconds(AdvertClient::rewardSeconds);
        if (view) handlers_.rewarded();
    }

    Layout bannerLayout(const Canvas& canvas) const {
        const auto [width, height] = definition_.size;
        return {definition_.position, definition_.pixelOffset / canvas.pixelsPerUnit(),
                Vec2(width == 0 ? canvas.size().x : width, height)};
    }

    void coverScreen() {
        addWidget<PictureWidget>(
            *view_, "Blind", Layout::filling(),
            {.picture = Picture::solid(), .color = colors::black, .blocksPointer = true});
        addPicture(Layout::filling());
        addButton(closeButton, Picture::load("img/icons/cross"),
                  Handler::of("closeAdvert", *this, &PictureAdvert::hide));
    }

    void addPicture(const Layout& layout) {
        addButton(layout, texture_, Handler::of("followAdvert", *this, &PictureAdvert::follow));
    }

    void addButton(const Layout& layout, Picture picture, Handler handler) {
        Object& button =
            addWidget<ButtonWidget>(*view_, "Button", layout, std::move(handler)).object();
        button.add<PictureWidget>({.picture = std::move(picture), .keepsShape = true});
    }

    void follow() {
        handlers_.clicked();
        device().openLink(link_);
    }

    AdDefinition definition_;
    AdHandlers handlers_;
    std::string link_;
    SharedTexture texture_;
    Ref<Object> view_;  // while it shows
};

}  // namespace

Advert& AdvertClient::create(const AdDefinition& definition, AdHandlers handlers) {
    return object().addChild("Advert").add<PictureAdvert>(definition, std::move(handlers));
}

bool AdvertClient::isReachable() const {
    return !settings.advertHost.empty() && isNetworkReachable();
}

}  // namespace game
