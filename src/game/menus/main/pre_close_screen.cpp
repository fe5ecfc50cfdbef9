/*
 * Lets the back key swap a menu for a quit panel and back again. open and Resume are opposites:
 * each hides one of the two objects, shows the other and keeps isPreclose in step. A banner that
 * was visible on opening is remembered, so that the back key can show it again.
 */
#include "game/menus/main/pre_close_screen.h"

#include "engine/input/input.h"
#include "engine/platform/device.h"
#include "engine/scene/clock.h"
#include "game/services/adverts/advert_manager.h"
#include "game/services/cross_promotion/xpz_manager.h"

namespace game {

void PreCloseScreen::onFrame() {
    if (!input().pressed(Button::back)) return;
    if (isPreclose) {
        Resume();
        if (isbaner) Advert_Manager::Instance->ShowBanner(false);
    } else if (menu->isActive()) {
        open();
    }
}

void PreCloseScreen::open() {
    if (Advert_Manager::Instance->BannerIsVisible) {
        isbaner = true;
        Advert_Manager::Instance->HideBanner();
    }
    XPZ_Manager::RefreshBanners(0, 2, false, nullptr);
    menu->setActive(false);
    PreClose->setActive(true);
    isPreclose = true;
}

// The slot moves on first, so that the menu's place takes the next advert as it reappears.
void PreCloseScreen::Resume() {
    XPZ_Manager::RefreshBanners(0, 1, false, nullptr);
    PreClose->setActive(false);
    menu->setActive(true);
    isPreclose = false;
    // Closing sets time to normal speed, whatever it was before, unless psCheck is on.
    if (!psCheck) gameClock().timeScale = 1;
}

void PreCloseScreen::Quito() {
    device().requestQuit();
}

void PreCloseScreen::rateClick() {
    device().openLink(rateUrl);
}

}  // namespace game
