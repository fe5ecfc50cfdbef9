// The statistics, the analytics, the reminders and the advert network, each against its host.
#include "engine/net/download.h"
#include "engine/storage/preferences.h"
#include "game/core/state/config.h"
#include "game/interface/localisation/zq_localization.h"
#include "game/menus/main/menu46.h"
#include "game/services/adverts/advert_client.h"
#include "game/services/adverts/advert_manager.h"
#include "game/services/analytics/analytics.h"
#include "game/services/reminders/notification_manager.h"
#include "tests/journeys/services/online_journey.h"

namespace {

using namespace engine;
using namespace game;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::UnorderedElementsAre;

using Services = OnlineJourney;

TEST_F(Services, ASilentServerIsGivenUpOn) {
    // The silent manner holds the request until the server stops, so the download can end only
    // through its own limit of 0.1 seconds.
    server.serve("/", {"", Reply::Manner::silent});
    const Download download({.url = server.address("/"),
                             .trustedCertificate = server.certificateFile(),
                             .mostSeconds = 0.1f});
    while (!download.isDone()) std::this_thread::yield();
    EXPECT_THAT(download.answer().error, HasSubstr("Timeout"));
}

TEST_F(Services, TheLaunchIsReportedOnceInARunAndTheAnswerIsKept) {
    const std::string path = "/heli/version.php";
    settings.update({{"statisticsHost", server.host()}, {"productCode", "v1"}});
    // The first line of the answer ends up in pubprovider. The 9 on the second is not taken over
    // in this run: PubHz is expected to be 1, while the 4 of the later answer does arrive.
    server.serve(path, {"3\n9"});
    launch();
    ASSERT_TRUE(waitFor([] { return preferences().integer("pubprovider") == 3; }));
    EXPECT_EQ(Config::PubHz, 1);

    // Set while the first game still runs, because launch() quits it and starts another on the
    // same data folder. The second report then says do=visit in place of do=new.
    preferences().setInteger("firstlaunch", 1);
    // A carriage return and a surplus third line must not disturb the reading of 5 and 4.
    server.serve(path, {"5\r\n4\nmore"});
    launch();
    ASSERT_TRUE(waitFor([] { return Config::PubProvider == 5; }));
    EXPECT_EQ(Config::PubHz, 4);
    EXPECT_THAT(server.requests(path), ElementsAre("?do=new&type=v1", "?do=visit&type=v1"));
}

TEST_F(Services, HitsArriveInBatchesUnderTheDevicesIdAndOutlastAFailure) {
    settings.update({{"analyticsHost", server.host()},
                     {"analyticsProperty", "game"},
                     {"developerPage", "https://example.org/games"}});
    launch();
    driver->click("moreGames");
    EXPECT_THAT(driver->openedLinks(), ElementsAre("https://example.org/games"));
    // Nothing is served for /collect, so every batch is answered with 404. The second request must
    // therefore still carry the Start screen, with the later click behind it.
    ASSERT_TRUE(waitFor([&] { return server.requests("/collect").size() >= 2; }));

    const Json again = Json::parse(server.requests("/collect")[1]);
    EXPECT_EQ(again["userId"], preferences().text("DeviceID"));
    EXPECT_EQ(again["hits"], Json::parse(R"([{"type": "screen", "name": "Start"},
        {"type": "event", "category": "OnClick", "action": "More Games", "label": "", "value": "0"}])"));

    // No frame runs in this loop, so the hits pile up. Of Screen 0 to Screen 999 the oldest left
    // is Screen 800: the newest 200 are kept and the older ones dropped.
    for (int hit = 0; hit < 1000; ++hit) reportScreen("Screen " + std::to_string(hit));
    EXPECT_EQ(Analytics::Instance->MobileTracker.waitingHits().front().at("name"), "Screen 800");
}

TEST_F(Services, TwoRemindersArePostedOnceAndOpeningOneShowsItsHelicopter) {
    settings.update({{"pushHost", server.host()}, {"pushApplication", "app"}});
    // The id given here has to come back in include_player_ids of both reminders.
    server.serve("/players", {R"({"id": "p1", "token": "t"})"});
    server.serve("/notifications", {"{}"});
    launch();
    ASSERT_TRUE(waitFor([&] { return server.requests("/notifications").size() == 2; }));
    std::vector<std::string> posted;
    for (const std::string& body : server.requests("/notifications")) {
        const Json reminder = Json::parse(body);
        EXPECT_EQ(reminder["include_player_ids"], Json::array({"p1"}));
        // Cut to 24 characters, which leaves out the minutes. Tuesday is one letter longer than
        // Monday, so its text ends before the colon.
        posted.push_back(reminder["headings"].value("en", "") + " on " +
                         reminder.value("send_after", "").substr(0, 24));
    }
    EXPECT_THAT(posted,
                UnorderedElementsAre("New helicopter: Thornback on Monday, 16 June 2025 15:",
                                     "New helicopter: Nightjar on Tuesday, 17 June 2025 15"));

    // The number and the entry whose title is an array must be passed over without an error, or
    // the usable third entry would not be reached.
    server.serve("/inbox", {R"([7, {"title": []}, {"title": "New helicopter: Nightjar"}])"});
    launch();
    ASSERT_TRUE(waitFor([&] { return shows("openNotification"); }));
    driver->click("openNotification");
    driver->run(0.5);
    EXPECT_EQ(driver->scene(), "Garage");
    EXPECT_THAT(driver->texts(), Contains("Nightjar"));
    // The count is still that of the first launch, so the second one posted nothing again.
    EXPECT_EQ(server.requests("/notifications").size(), 2u);
}

TEST_F(Services, AHelicopterWithNoNameMatchesNoReminder) {
    launch();
    // An empty name is found in any text, so without a special case "Hello" would count as a
    // reminder of a helicopter.
    for (auto& [key, text] : ZQLocalization::Instance->TextStrings) text.clear();
    NotificationManager::HandleNotificationOpened({.title = "Hello"});
    EXPECT_FALSE(Menu46::GoGarage);
}

TEST_F(Services, TheNetworksAdvertsAreShownFollowedAndClosed) {
    settings.update({{"advertHost", server.host()}, {"bannerUnit", "b"}, {"rewardUnit", "r"}});
    const Json offer{{"image", server.address("/a.png")}, {"link", "https://example.org"}};
    // The banner and the reward get the same offer, as the server chooses its reply by path alone.
    server.serve("/advert", {offer.dump()});
    server.serve("/a.png", {png(colors::white)});
    launch();
    Advert_Manager& adverts = *Advert_Manager::Instance;
    adverts.ShowBanner(false);
    ASSERT_TRUE(waitFor([&] { return adverts.BannerIsVisible && adverts.RewardIsReady; }));
    driver->click("followAdvert");
    EXPECT_THAT(driver->openedLinks(), ElementsAre("https://example.org"));

    adverts.ShowReward();
    EXPECT_THAT(driver->buttons(), ElementsAre("followAdvert", "closeAdvert"));
    // Stops one second short of the full time; the 2 seconds after the check then lead one second
    // past it.
    driver->run(AdvertClient::rewardSeconds - 1);
    EXPECT_FALSE(adverts.isCompleteReward);
    driver->run(2);
    driver->click("closeAdvert");
    EXPECT_TRUE(adverts.isCompleteReward && adverts.BannerIsVisible && shows("openChoose"));
}

}  // namespace
