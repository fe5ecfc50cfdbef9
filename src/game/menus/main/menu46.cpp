/*
 * Runs the main menu as a set of named pages, with SelectUi as the one place that switches between
 * them and remembers the current name. Choosing a map shows the loading page and starts a
 * background load, which onFrame watches until the go button can be offered; the player's press
 * then lets the map in. Requests for the garage arrive through a process-wide flag and are taken
 * up in the next frame. The music's position is stored before leaving, so that it can go on
 * elsewhere.
 */
#include "game/menus/main/menu46.h"

#include <utility>

#include "engine/audio/audio.h"
#include "engine/audio/sound_source.h"
#include "engine/input/input.h"
#include "engine/platform/device.h"
#include "engine/scene/scenes.h"
#include "engine/storage/preferences.h"
#include "engine/ui/widgets/backdrop.h"
#include "engine/ui/widgets/controls.h"
#include "engine/ui/widgets/displays.h"
#include "engine/ui/widgets/screen_picture.h"
#include "game/core/flow/shared_sounds.h"
#include "game/core/state/config.h"
#include "game/core/state/progress.h"
#include "game/core/utilities/number_text.h"
#include "game/interface/localisation/zq_localization.h"
#include "game/menus/garage/garage_analytics.h"
#include "game/menus/loading_dots.h"
#include "game/menus/menu_music.h"
#include "game/services/adverts/advert_manager.h"
#include "game/services/analytics/analytics.h"
#include "game/services/cross_promotion/xpz_manager.h"
#include "game/services/settings/settings.h"

namespace game {
namespace {

constexpr Vec2 advertSize{175, 280};  // on the virtual screen
constexpr float loadedEnough = 0.8f;
constexpr int mostStarsWithoutAskingToRate = 6;
constexpr int testedHelicopter = 5;

void moveAdvertsOn(int slot) {
    XPZ_Manager::RefreshBanners(0, slot, false, nullptr);
}

// Adds up the best rating of every mission. The offer needs at least 7 stars and a player who has
// not yet pressed the rate button.
bool shouldOfferRating() {
    int stars = 0;
    for (const OneMission& mission : Config::AllMissions) stars += bestRating(mission.Id);
    return stars > mostStarsWithoutAskingToRate && preferences().integer("already_rate") == 0;
}

std::string record(const char* name, float value, int decimals, const char* unit) {
    return localised(name) + " " + localisedDigits(fixedText(value, decimals)) + " " +
           localised(unit);
}

}  // namespace

void Menu46::onCreate() {
    optLefthand->isOn = Config::leftHand;
    // The toggle stands for muting: on means silent.
    optSound->isOn = Config::muteAll;
}

void Menu46::onEnable() {
    takeUpMusic(music());
}

SoundSource& Menu46::music() const {
    return *object().get<SoundSource>();
}

// The helicopter and the click sound are looked up before the first page is selected, since
// SelectUi hides and shows the helicopter with the other parts.
void Menu46::beforeFirstFrame() {
    showRecords();
    myCar = findObject("Player");
    const Vec2 advertPixels = advertSize * Config::WidthRatio;
    XPZi6->get<ScreenPicture>()->pixelRect = {0, 0, advertPixels.x, advertPixels.y};
    resumeSoundUnlessMuted();
    audioClic = findOn<SoundSource>("ClicButton");
    // The flag is in Config and not in this object, so coming back to the menu doesn't send the
    // statistics again.
    if (!std::exchange(Config::StatOnce, true)) SendStat();
    SelectUi("Menu");
    showRate = shouldOfferRating();
    if (testMove) {
        // Goes the same way as a real request: onFrame sees GoGarage and opens the garage.
        GarageAnalytics::heliName = testedHelicopter;
        GoGarage = true;
    }
}

void Menu46::showRecords() {
    KMtext->text = record("total_dist", Config::DistanceKM, 1, "km");
    Speedtext->text = record("max_speed_tips", Config::MaxSpeed * Config::SpeedAdjust, 0, "km/h");
    StarNbLabel->text = ": " + localisedDigits(std::to_string(Config::STARS));
}

void Menu46::onFrame() {
    // The request is cleared as it is read, so one request opens the garage once.
    if (std::exchange(GoGarage, false)) onClickGarage();
    if (input().pressed(Button::back)) goBack();
    if (StepLoading == loadingMap) watchLoad();
}

// A muted game pauses the listener again when the application comes back.
void Menu46::onApplicationPause(bool paused) {
    if (!paused && Config::muteAll) audio().listenerPaused = true;
}

// ---- The pages

void Menu46::SelectUi(std::string ui) {
    // Everything listed is hidden first, then the chosen page shows its own parts. chooseUI is not
    // in the list: showMainPage and chooseMap hide it. A name that matches no page leaves the
    // listed parts hidden, and is still remembered.
    for (const auto& part : {uiMenu, uiOption, uiAbout, uiPub, uiLoading, uiAds, XPZi6, myCar})
        part->setActive(false);
    if (ui == "Menu") showMainPage();
    if (ui == "About") showPage(*uiAbout, background2);
    if (ui == "Option") showPage(*uiOption, background2);
    if (ui == "Select") showPage(*chooseUI, background4);
    if (ui == "Pub") moveAdvertsOn(2);
    if (ui == "Quit") showQuitDialog();
    if (ui == "Loading") showPage(*uiLoading, background3);
    if (ui == "None") background->picture = background1;
    // Has to stay last, because the move empties the name that the tests above compare.
    StepDraw = std::move(ui);
}

void Menu46::showMainPage() {
    Advert_Manager::Instance->HideBanner();
    moveAdvertsOn(1);
    chooseUI->setActive(false);
    for (const auto& part : {uiMenu, XPZi6, myCar}) part->setActive(true);
    background->picture = background1;
}

void Menu46::showPage(Object& page, const Picture& picture) {
    moveAdvertsOn(2);
    page.setActive(true);
    background->picture = picture;
}

void Menu46::showQuitDialog() {
    showPage(*uiPub, background2);
    uiPubQuit->setActive(true);
    uiPubXpz->setActive(false);
    // One of the two sets of buttons is shown, with or without the offer to rate.
    uiPubQuitYNR->setActive(showRate);
    uiPubQuitYN->setActive(!showRate);
}

void Menu46::turnTo(std::string ui) {
    audioClic->play();
    SelectUi(std::move(ui));
}

// The order matters. The main page asks to quit; a load that is under way or ready is given up;
// other pages lead back to the main one.
void Menu46::goBack() {
    if (StepDraw == "Menu") return askToQuit();
    if (StepLoading != noMapChosen) return onClickPlayAbort();
    turnTo("Menu");
}

// ---- To a map

void Menu46::chooseMap(int mapN) {
    chooseUI->setActive(false);
    onClickLoading(mapN);
    audioClic->play();
}

void Menu46::onClickLoading(int mapN) {
    Startext->text = localised("bonus_stars_tips") + " " +
                     localisedDigits(std::to_string(foundStarCount(mapN)) + " / 10");
    mapNubmer = mapN;
    turnTo("Loading");
    reportScreen("FreeFlightMap " + std::to_string(mapN));
    // The counters start again from zero, so that the dots begin with none for each load.
    StepLoadingLabel = 0;
    countLoadingLabel = 0;
    // From here on onFrame calls watchLoad.
    StepLoading = loadingMap;
    leaveOffMusic(music());
    offerGo(false);
    loadingLevel = scenes().loadInBackground("FreeFlight" + std::to_string(mapN));
}

void Menu46::watchLoad() {
    animateLoadingDots(*Loading, StepLoadingLabel, countLoadingLabel);
    // Progress has to pass 0.8, not just reach it. The step then changes, which ends the watching
    // and leaves the dots as they are.
    if (!loadingLevel || loadingLevel->progress() <= loadedEnough) return;
    StepLoading = readyForGo;
    offerGo(true);
}

void Menu46::offerGo(bool ready) {
    BtGo->setActive(ready);
    BtLoading->setActive(!ready);
}

void Menu46::onClickPlay() {
    // Taking the load out of loadingLevel makes a second press, or a press with no load, do
    // nothing.
    if (const auto load = std::exchange(loadingLevel, nullptr)) load->allowActivation();
}

// The map is never let in: starting unseen, it would use up the tutorial.
void Menu46::onClickPlayAbort() {
    scenes().load("Menu");
    // The handle is process-wide and would outlive the scene, so it is let go by hand.
    loadingLevel = nullptr;
}

// ---- The other buttons

void Menu46::onClickGarage() {
    // Stores the position before the scene changes, so that the tune can be taken up from there.
    leaveOffMusic(music());
    SelectUi("None");
    reportEvent("OnClick", "Garage(Main Menu)");
    moveAdvertsOn(2);
    scenes().load("Garage");
}

void Menu46::onClickQuitYes() {
    device().requestQuit();
}

void Menu46::onClickQuitRate() {
    audioClic->play();
    // Stored before the link opens. showRate was worked out at the start, so the quit dialog of
    // this menu keeps its rate button.
    preferences().setInteger("already_rate", 1);
    reportEvent("Rate", "Rate the game");
    device().openLink(std::string("market://details?id=") + Config::BundleID);
}

void Menu46::onClickOptionSound() {
    Config::muteAll = optSound->isOn;
    playClick();
    preferences().setInteger("muteall", Config::muteAll);
    // Silence comes from pausing the listener as a whole, not from stopping single sounds.
    audio().listenerPaused = Config::muteAll;
}

void Menu46::onClickOptionLefthand() {
    Config::leftHand = optLefthand->isOn;
    playClick();
    preferences().setInteger("lefthand", Config::leftHand);
}

void Menu46::moreGames() {
    device().openLink(settings.developerPage);
    reportEvent("OnClick", "More Games");
}

void Menu46::onClickFB() {
    reportEvent("Facebook", "Facebook button");
    device().openLink(settings.socialPage);
}

}  // namespace game
