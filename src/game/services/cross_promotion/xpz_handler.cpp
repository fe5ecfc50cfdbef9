#include "game/services/cross_promotion/xpz_handler.h"

#include "engine/platform/device.h"
#include "engine/scene/object.h"
#include "engine/ui/widgets/controls.h"
#include "engine/ui/widgets/displays.h"
#include "engine/ui/widgets/screen_picture.h"
#include "game/services/cross_promotion/xpz_manager.h"
#include "game/services/web/web.h"

namespace game {

void HouseAdvertPlace::onEnable() {
    XPZ_Manager::OnXPZImageDownloaded.subscribe(*this, [this] { OnXPZReady(); });
    XPZ_Manager::OnForceChangeWanted.subscribe(*this, [this] { OnXPZForced(); });
    SetupAdvert();
}

void HouseAdvertPlace::onDisable() {
    XPZ_Manager::OnXPZImageDownloaded.unsubscribe(*this);
    XPZ_Manager::OnForceChangeWanted.unsubscribe(*this);
    isTextureAssigned = false;
    activeUrl.clear();
    activePackageName.clear();
    if (hasElement()) show(nullptr);
}

void HouseAdvertPlace::SetupAdvert() {
    if (isTextureAssigned || !hasElement()) return;
    if (!XPZ_Manager::IsAdReady(jsonFileId, adTypeId, adOffset)) return;
    show(XPZ_Manager::GetAdTexture(jsonFileId, adTypeId, adOffset));
    activeUrl = XPZ_Manager::GetAdURL(jsonFileId, adTypeId, adOffset);
    activePackageName = XPZ_Manager::GetAdPackageName(jsonFileId, adTypeId, adOffset);
    isTextureAssigned = true;
    XPZ_Manager::OnImpression(activePackageName, adOffset != 0);
}

void HouseAdvertPlace::OnXPZForced() {
    isTextureAssigned = false;
    SetupAdvert();
}

void HouseAdvertPlace::onTap() {
    if (!isSafeLink(activeUrl)) return;
    XPZ_Manager::OnClick(activePackageName, adOffset != 0);
    device().openLink(activeUrl);
}

void XPZ_Handler::onCreate() {
    selfTexture = object().get<ScreenPicture>();
}

bool XPZ_Handler::hasElement() const {
    return static_cast<bool>(selfTexture);
}

void XPZ_Handler::show(SharedTexture texture) {
    selfTexture->picture = std::move(texture);
}

void XPZ_HandlerCanvas::onCreate() {
    selfImage = object().get<PictureWidget>();
    if (!selfImage) return;
    selfButton = object().add<ButtonWidget>(
        Handler::of<HouseAdvertPlace>("onTap", *this, &HouseAdvertPlace::onTap));
    show(nullptr);
}

bool XPZ_HandlerCanvas::hasElement() const {
    return selfImage && selfButton;
}

void XPZ_HandlerCanvas::show(SharedTexture texture) {
    selfButton->setEnabled(texture != nullptr);
    selfImage->color = colors::white.withAlpha(texture ? 1 : 0);
    selfImage->picture = std::move(texture);
}

}  // namespace game
