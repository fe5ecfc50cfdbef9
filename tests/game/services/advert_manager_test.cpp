/*
 * Drives an Advert_Manager against a scripted network that delivers nothing by itself. A test
 * calls the manager, takes the newest advert of a format from the network and fires its loaded or
 * failed handler. It then reads what is shown, how often a format was loaded and what the
 * manager's fields say.
 */
#include "game/services/adverts/advert_manager.h"

#include "game/services/adverts/advert_companions.h"
#include "tests/support/engine_test.h"

namespace {

using namespace game;

// Notes what is asked of it. The test plays the network's part through the handlers.
struct ScriptedAdvert : Advert {
    void load(const AdRequest&) override { ++*loads; }
    void show() override {
        // The exchange reports an opening only on the change from hidden to shown, so a second
        // show cannot count one overlay twice.
        if (!std::exchange(shown, true)) handlers.opening();
    }
    void hide() override {
        if (std::exchange(shown, false)) handlers.closed();
    }

    AdDefinition definition;
    AdHandlers handlers;
    // Points into the network's map of counts, whose entries keep their address when other formats
    // are added.
    int* loads = nullptr;
    bool shown = false;
};

struct ScriptedNetwork : AdvertNetwork {
    Advert& create(const AdDefinition& definition, AdHandlers handlers) override {
        ScriptedAdvert& advert = object().addChild("Advert").add<ScriptedAdvert>();
        advert.definition = definition;
        advert.handlers = std::move(handlers);
        advert.loads = &loads[definition.format];
        newest[definition.format] = advert;
        return advert;
    }
    bool isReachable() const override { return reachable; }

    std::map<AdFormat, Ref<ScriptedAdvert>> newest;
    std::map<AdFormat, int> loads;
    bool reachable = true;
};

class AdvertManager : public EngineTest {
protected:
    // The entry is empty until the manager has created this format and changes with each
    // replacement, so ask again instead of keeping the result.
    ScriptedAdvert& banner() { return *network.newest[AdFormat::banner]; }
    ScriptedAdvert& interstitial() { return *network.newest[AdFormat::interstitial]; }
    ScriptedAdvert& reward() { return *network.newest[AdFormat::rewarded]; }

    Advert_Manager& addManager() {
        // While the object is inactive, the manager can be given its network before it first
        // becomes active.
        network.object().setActive(false);
        Advert_Manager& manager = network.object().add<Advert_Manager>();
        manager.network = network;
        network.object().setActive(true);
        return manager;
    }

    // Must stay above the manager: members are initialised in this order, and addManager uses the
    // network.
    ScriptedNetwork& network = createObject("Adverts").add<ScriptedNetwork>();
    Advert_Manager& adverts = addManager();
};

TEST_F(AdvertManager, LoadsOnceAndShowsWhatIsStillWantedWhenItArrives) {
    adverts.LoadInterstitial(false, false);
    adverts.ShowInterstitial(false);
    adverts.CancelInterstitial();
    interstitial().handlers.loaded();
    EXPECT_FALSE(interstitial().shown);
    // The advert already in hand is shown within this call, without a second load.
    adverts.LoadInterstitial(true, false);
    EXPECT_TRUE(interstitial().shown);
    EXPECT_EQ(network.loads[AdFormat::interstitial], 1);

    // Switching adverts off keeps the banner from loading but leaves rewards working.
    adverts.EnableAdverts = false;
    adverts.ShowBanner(true);
    adverts.ShowReward();
    reward().handlers.loaded();
    EXPECT_EQ(network.loads[AdFormat::banner], 0);
    EXPECT_TRUE(reward().shown);
}

TEST_F(AdvertManager, KeepsABannerOfTheSameShapeAndReplacesAnyOther) {
    adverts.LoadBanner(320, 50, AdPosition::bottom, false);
    const Ref<ScriptedAdvert> first = banner();
    first->handlers.loaded();
    adverts.LoadBanner(320, 50, AdPosition::bottom, true);
    EXPECT_TRUE(first->shown);
    adverts.LoadBanner(320, 50, AdPosition::top, true);
    runFrames(1);
    EXPECT_FALSE(first);
    EXPECT_TRUE(adverts.BannerIsLoading && !adverts.BannerIsVisible);
}

TEST_F(AdvertManager, BringsTheBannerBackAfterTheLastOverlayOnlyIfItWasWanted) {
    adverts.LoadBanner(smartBanner, AdPosition::top, false);
    banner().handlers.loaded();
    // With both overlays open the depth is 2. Closing the first leaves the banner hidden, and
    // closing the second brings it back only in the pass that asked for it.
    for (const bool wanted : {false, true}) {
        if (wanted) adverts.ShowBanner(false);
        adverts.ShowInterstitial(false);
        interstitial().handlers.loaded();
        adverts.ShowReward();
        reward().handlers.loaded();
        EXPECT_EQ(adverts.BannerOverlayDepth, 2);
        interstitial().hide();
        EXPECT_FALSE(banner().shown);
        reward().hide();
        EXPECT_EQ(banner().shown, wanted);
    }
    adverts.HideBanner(true);
    adverts.ShowBanner(true);
    EXPECT_TRUE(banner().shown && adverts.BannerOverlayDepth == 1);
}

TEST_F(AdvertManager, RetriesWhileTheNetworkIsReachableButARewardOnlySixTimes) {
    adverts.LoadBanner(320, 50, AdPosition::bottom, true);
    adverts.LoadInterstitial(false, false);
    adverts.LoadReward(false);
    for (int round = 1; round <= 10; ++round) {
        // Nine reachable rounds give nine retries on top of the first load, which makes 10. The
        // tenth failure meets an unreachable network and adds none. The reward stops at 1 + 6 = 7.
        network.reachable = round < 10;
        for (ScriptedAdvert* advert : {&banner(), &interstitial(), &reward()})
            advert->handlers.failed("No fill");
        // After 1.9 seconds the retry must still be pending; 3.2 seconds more are enough for it to
        // happen.
        run(1.9f);
        EXPECT_EQ(network.loads[AdFormat::banner], round);
        run(3.2f);
    }
    EXPECT_EQ(network.loads[AdFormat::banner], 10);
    EXPECT_EQ(network.loads[AdFormat::interstitial], 10);
    EXPECT_EQ(network.loads[AdFormat::rewarded], 7);
    // The repeated failures have turned the 320 by 50 request into a smart banner, and the wish to
    // show it has survived them.
    EXPECT_EQ(banner().definition.size, smartBanner);
    EXPECT_TRUE(adverts.BannerWantedVisible);
}

TEST_F(AdvertManager, RunsTheWaitScreenInAPauseAndThenRestoresThePause) {
    adverts.InterstitialWaitScreen = createObject("Wait");
    adverts.LoadInterstitial(false, false);
    interstitial().handlers.loaded();
    // The wait has to run out although game time stands still, and the scale must be 0 again at
    // the end.
    gameClock().timeScale = 0;
    adverts.ShowInterstitial(true);
    run(0.9f);
    EXPECT_FALSE(interstitial().shown);
    run(3.5f);
    EXPECT_TRUE(interstitial().shown && findObject("Wait"));
    run(0.3f);
    EXPECT_FALSE(findObject("Wait"));
    EXPECT_EQ(gameClock().timeScale, 0);
}

// A scene hands over its own wait screen, which lies over every other canvas only while it shows.
TEST_F(AdvertManager, TakesTheWaitScreenOfTheSceneAndPutsItInFront) {
    Object& wait = createObject("Wait");
    wait.setActive(false);
    Canvas& canvas = wait.add<Canvas>();
    wait.add<adsEnb>().canv = canvas;
    createObject("Loader").add<advertLoad>().advertLoad1 = wait;
    runFrames(1);
    EXPECT_EQ(adverts.InterstitialWaitScreen, Ref<Object>(wait));

    constexpr int usualDepth = Canvas::Definition{}.depth;
    adverts.LoadInterstitial(false, false);
    interstitial().handlers.loaded();
    adverts.ShowInterstitial(true);
    run(0.5f);
    ASSERT_TRUE(wait.isActive());
    // A lower depth lies further in front, so the screen goes below the usual depth while it shows
    // and above it once hidden.
    EXPECT_LT(canvas.depth, usualDepth);
    run(1);
    ASSERT_TRUE(interstitial().shown);
    interstitial().hide();
    run(0.5f);
    ASSERT_FALSE(wait.isActive());
    EXPECT_GT(canvas.depth, usualDepth);
}

}  // namespace
