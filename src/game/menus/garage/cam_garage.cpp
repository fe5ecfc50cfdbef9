// A visit to the garage from arrival to leaving. The locks have a file beside this one.
#include "game/menus/garage/cam_garage.h"

#include <utility>

#include "engine/audio/audio.h"
#include "engine/audio/sound_source.h"
#include "engine/input/input.h"
#include "engine/platform/device.h"
#include "engine/scene/scenes.h"
#include "engine/storage/preferences.h"
#include "game/core/flow/shared_sounds.h"
#include "game/core/state/config.h"
#include "game/interface/localisation/zq_localization.h"
#include "game/menus/garage/garage_analytics.h"
#include "game/menus/main/menu46.h"
#include "game/menus/menu_music.h"
#include "game/services/analytics/analytics.h"
#include "game/services/cross_promotion/xpz_manager.h"

namespace game {
namespace {

// The exchange lets the flag be stored only on the first visit of a run, while the count goes up
// on each.
void countVisit() {
    if (!std::exchange(GarageAnalytics::visitedGarage, true))
        preferences().setNumber("visitedGarage", 1);
    // The clamp turns a negative count into 0 and leaves room for the 1 that is added, so the
    // count stops at INT32_MAX instead of overflowing.
    const int visits = std::clamp(preferences().integer("VisitGarageCount"), 0, INT32_MAX - 1) + 1;
    preferences().setInteger("VisitGarageCount", visits);
    preferences().save();
    reportEvent(CamGarage::eventCategory, "Garage Visits " + std::to_string(visits));
}

}  // namespace

void CamGarage::onCreate() {
    countVisit();
    // Copied for the whole visit, because clickBack clears the shared flag.
    canSession = GarageAnalytics::startSession;
    startOrbit();
    holdWheel(false);
    hideLocks();
    for (const Ref<Object>& car : allCars) car->get<CarInfo>()->restorePaint();
    XPZ_Manager::RefreshBanners(0, 1, false, nullptr);
}

void CamGarage::onEnable() {
    takeUpMusic(*object().get<SoundSource>());
}

void CamGarage::beforeFirstFrame() {
    resumeSoundUnlessMuted();
    showBank();
    // Taking the wish also resets it, so it holds for one visit. Without one, or if there is no
    // such helicopter, the equipped one is shown: a Config::CAR of 4 gives index 3.
    const int wanted = std::exchange(GarageAnalytics::heliName, 0);
    showOnly(wanted != 0 && hasCar(wanted) ? wanted : Config::CAR - 1);
    // Has to follow showOnly, as it looks at the helicopter that is now current.
    updateCarInfo();
}

void CamGarage::onFrame() {
    if (input().pressed(Button::back)) clickBack();
    followPointer();
    animateCarousel();
    if (CalculUnlockTime) countDown();
}

void CamGarage::onApplicationPause(bool paused) {
    // Keeps the game silent when the player comes back to it with the sound muted.
    if (!paused && Config::muteAll) audio().listenerPaused = true;
}

void CamGarage::flip(int direction) {
    playClick();
    // Locks and ratings are looked up again only if the carousel did turn.
    if (turnCarousel(direction)) updateCarInfo();
}

void CamGarage::followPointer() {
    const Pointer& pointer = input().pointer();
    // The press is handled first, so the colour under it is applied in the same frame. From then
    // on the wheel stays held until release, even if the pointer slides off it, and the orbit does
    // not move meanwhile.
    if (pointer.pressed && isOnWheel(pointer.position)) {
        holdWheel(true);
        if (canSession) changeColor(currentCar);
    }
    if (!colorPickActive) return dragOrbit(pointer);
    if (!pointer.held) return holdWheel(false);
    const Color color = colorAt(pointer.position);
    SetColor(color.r, color.g, color.b, color.a);
}

// The material must get the colour first, since both calls after it read it from there. While the
// wheel is held this runs, and saves, every frame.
void CamGarage::SetColor(float r, float g, float b, float a) {
    shown().MainTexture->color = {r, g, b, a};
    shown().storePaint();
    shown().makePaintCurrent();
}

void CamGarage::showBank() {
    txtStars->text = localisedDigits(std::to_string(Config::STARS));
}

void CamGarage::clickBack() {
    // Reports the end of an invited visit and then clears the invitation, so that the next visit
    // does not count as one.
    if (canSession) {
        exitGarage();
        GarageAnalytics::startSession = false;
    }
    reportEvent(eventCategory, "Equipped helicopter ",
                "Helicopter N " + std::to_string(currentCar + 1));
    leaveFor("Menu");
}

void CamGarage::clickPlay() {
    // A map number below 1 leads to "FreeFlight1".
    leaveFor("FreeFlight" + std::to_string(std::max(Menu46::mapNubmer, 1)));
}

void CamGarage::leaveFor(const std::string& scene) {
    // Must come before the load, while this scene's sound source is still there.
    leaveOffMusic(*object().get<SoundSource>());
    scenes().load(scene);
}

void CamGarage::clickUpdateGame() {
    playClick();
    // The market scheme opens the game's page in the store app on Android.
    device().openLink(std::string("market://details?id=") + Config::BundleID);
}

void CamGarage::changeColor(int numbercar) {
    GarageAnalytics::ChangeColorAfterMessage(numbercar);
}
void CamGarage::buyCar(int numbercar) {
    GarageAnalytics::buyCarAfterMessage(numbercar);
}
void CamGarage::exitGarage() {
    GarageAnalytics::JustExitGarage();
}

}  // namespace game
