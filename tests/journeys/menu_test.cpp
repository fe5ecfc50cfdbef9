/*
 * Drives the main menu by its buttons and the back key, and judges it by what a player would see:
 * the buttons and texts on show, the scene, the music's position and the options in force. Several
 * tests restart the game between acting and checking, so that they cover what is stored as well as
 * what is on screen. The last one swaps the menu's own handling of the back key for a separate
 * quit panel.
 */
#include "engine/audio/audio.h"
#include "engine/audio/sound_source.h"
#include "game/core/state/progress.h"
#include "game/interface/localisation/zq_localization.h"
#include "game/menus/main/menu46.h"
#include "game/menus/main/pre_close_screen.h"
#include "tests/journeys/flying_journey.h"

namespace {

using namespace engine;
using namespace game;
using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::Not;

using MainMenu = FlyingJourney;

TEST_F(MainMenu, TheBackKeyLeavesEveryPageAndThenAsksToQuit) {
    const std::vector<std::string> mainPage = driver.buttons();
    for (const char* page : {"onClickOption", "onClickAbout", "openChoose", "askToQuit"}) {
        driver.click(page);
        // Makes sure the click really left the main page; otherwise finding its buttons again
        // after the back key would prove nothing.
        EXPECT_FALSE(shows("openChoose") || findObject("Player")) << page;
        driver.press(Button::back);
        EXPECT_EQ(driver.buttons(), mainPage) << page;
    }
    // With no page left to leave, the same key now brings up the question whether to quit.
    driver.press(Button::back);
    driver.click("onClickQuitYes");
    EXPECT_TRUE(driver.hasQuit());
}

TEST_F(MainMenu, LeavingTheLoadingPageKeepsTheTutorialAndTakesUpTheMusic) {
    driver.run(5);
    driver.click("openChoose");
    driver.click("clickMap1");
    ASSERT_TRUE(shows("onClickPlay"));
    driver.press(Button::back);
    // Runs a full second, long enough for a loading that was not called off to change the scene.
    EXPECT_FALSE(driver.runUntil([&] { return driver.scene() != "Menu"; }, 1));
    // Five seconds before the loading page and one after it make 6; music started afresh would
    // stand near 1.
    EXPECT_NEAR(findOn<SoundSource>("Menu")->playPosition(), 6, 0.3);
    // Leaving the loading page must not use up the tutorial: the next entry still begins with it.
    tools::enterMap(driver);
    EXPECT_EQ(currentMissionType(), Config::typeTutorial);
}

// The canyon's one pad holds a lesson.
TEST_F(MainMenu, TheLoadingPageSaysWhatTheMapsPadsHold) {
    driver.click("openChoose");
    driver.click("clickMap2");
    EXPECT_THAT(driver.texts(), Contains(localised("hint_lesson")));
    EXPECT_THAT(driver.texts(), Not(Contains(localised("hint_pad"))));
    driver.press(Button::back);
    driver.run(1);
    driver.click("openChoose");
    driver.click("clickMap1");
    EXPECT_THAT(driver.texts(), Contains(localised("hint_pad")));
}

TEST_F(MainMenu, OptionsHoldAfterARestart) {
    driver.click("onClickOption");
    driver.click("onClickOptionSound");
    driver.click("onClickOptionLefthand");
    driver.restart();
    // Both options were clicked once and must have survived the restart. The further click on the
    // sound then has to switch it back on, which shows that the button too starts from the stored
    // state.
    EXPECT_TRUE(Config::leftHand && audio().listenerPaused);
    driver.click("onClickOption");
    driver.click("onClickOptionSound");
    EXPECT_FALSE(audio().listenerPaused);
}

TEST_F(MainMenu, ShowsProgressAndAsksForARatingFromSevenStarsUntilItIsGiven) {
    // Restarts so that the menu starts from the ratings recorded so far, then opens the quit
    // panel. The panel stays open afterwards, which the clicks on its buttons further down rely
    // on.
    const auto offersRating = [&] {
        driver.restart();
        driver.press(Button::back);
        return shows("onClickQuitRate");
    };
    // Two ratings of 3 make 6 stars, one short of the offer; the single star of the third mission
    // makes 7.
    recordRating(1, 3);
    recordRating(2, 3);
    EXPECT_FALSE(offersRating());
    recordRating(3, 1);
    ASSERT_TRUE(offersRating());
    driver.click("onClickQuitRate");
    EXPECT_THAT(driver.openedLinks(), ElementsAre("market://details?id=com.tovelle.Verandel"));
    EXPECT_FALSE(offersRating());

    driver.click("onClickQuitNo");
    driver.click("openChoose");
    EXPECT_THAT(driver.texts(), IsSupersetOf({"Missions: 3/20", "Stars: 7/90"}));
}

TEST_F(MainMenu, TheSpareQuitPanelOpensAndClosesByTheBackKey) {
    // The regular menu would answer the back key as well, so it is switched off first.
    findOn<Menu46>("Menu")->setEnabled(false);
    PreCloseScreen& screen = createObject("Spare").add<PreCloseScreen>();
    screen.menu = findObject("MainPage");
    screen.PreClose = createObject("Panel");
    for (const bool open : {true, false}) {
        driver.press(Button::back);
        EXPECT_EQ(screen.PreClose->isActive(), open);
        // The main page and the panel take turns: one is on show exactly when the other is not.
        EXPECT_NE(shows("openChoose"), open);
    }
}

}  // namespace
