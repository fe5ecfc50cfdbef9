/*
 * Follows house adverts from the served list to the picture on a screen and the link that a tap
 * opens, with sound, altered and malformed answers. The fixture serves a plain picture for each of
 * three games and a list that names them; a test changes the list, a reply or the settings and
 * then launches the game. The colour of a picture tells which game it belongs to, so a picture
 * paired with the wrong link is noticed. Failures are read from the hits that wait in the tracker.
 * The data folder outlives launch(), which lets a test look at the cache, while launchAfresh()
 * empties it first.
 */
#include "driver/pilot/flight_plans.h"
#include "driver/routes.h"
#include "engine/storage/base64.h"
#include "engine/storage/preferences.h"
#include "engine/ui/pointer_tracker.h"
#include "engine/ui/widgets/screen_picture.h"
#include "game/core/flow/manage_mission.h"
#include "game/services/analytics/analytics.h"
#include "game/services/cross_promotion/xpz_handler.h"
#include "game/services/cross_promotion/xpz_manager.h"
#include "tests/journeys/services/online_journey.h"

namespace {

using namespace engine;
using namespace game;
using namespace tools;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;
using testing::UnorderedElementsAre;
namespace fs = std::filesystem;

// One flat colour for each game, so a single pixel identifies the picture. The key is also the
// package name in the advert's link.
const std::map<std::string, Color> games{
    {"red", {1, 0, 0}}, {"green", {0, 1, 0}}, {"blue", {0, 0, 1}}};
const std::string store = "market://details?id=";

class HouseAdverts : public OnlineJourney {
protected:
    // The server already runs when this body does, as it belongs to the base class. The settings
    // reach the game only at launch(), which writes them to disc.
    HouseAdverts() {
        settings["houseAdvertHost"] = server.host();
        for (const auto& [name, color] : games) server.serve(imagePath(name), {png(color)});
        list({entry("1a", "red"), entry("1b", "green"), entry("1c", "blue")});
    }

    static std::string imagePath(const std::string& game) {
        return "/uploads/adverts/" + game + ".png";
    }

    // Builds a valid entry, over which the given changes are laid; a test for a bad field thus
    // differs from a good entry in that field alone. The picture's link says http though the
    // server speaks only TLS, so the picture arrives only if the game asks over https. Its query
    // must not get into the name of the cached file.
    Json entry(const std::string& id, const std::string& game, const Json& changes = {}) const {
        Json made{{"slotid", id},
                  {"updatetime", 100},
                  {"active", true},
                  {"adurl", store + game + "&from=heli"},
                  {"imgurl", "http://" + server.host() + imagePath(game) + "?v=2"}};
        // The default argument is a JSON null, and update() throws when it is given anything but
        // an object.
        if (!changes.is_null()) made.update(changes);
        return made;
    }

    static std::string listOf(const std::vector<Json>& entries) {
        return Json{{"slots", entries}}.dump();
    }
    // Replaces the list on the server; a running game keeps what it has already fetched.
    void list(const std::vector<Json>& entries) { server.serve("/ad/1.json", {listOf(entries)}); }

    bool waitForImages(std::size_t count) {
        return waitFor([=] { return XPZ_Manager::Instance->advertTextures.size() >= count; });
    }

    // The game that the place shows, whose picture must go with its link; empty if it shows none.
    static std::string shownOn(std::string_view place) {
        const Picture& picture = findOn<ScreenPicture>(place)->picture;
        if (!picture) return "";
        const std::string game = findOn<XPZ_Handler>(place)->activePackageName;
        EXPECT_EQ(picture.texture()->image().pixel(0, 0), Pixel::of(games.at(game)));
        return game;
    }

    // Taps the middle of the picture instead of clicking a handler by name, so the picture's own
    // place on the screen has to respond.
    void tapOn(std::string_view place) {
        driver->tap(flippedOnScreen(findOn<ScreenPicture>(place)->screenRect().centre()));
    }

    // Going to the options and back makes the menu move on to another advert. With three adverts
    // ready, three calls in a row show each of them once.
    std::string nextOnMenu() {
        driver->click("onClickOption");
        driver->click("onClickBack");
        return shownOn("XPZAdvertMenu");
    }

    // With no analytics host, they stay in the tracker.
    static std::vector<std::string> failures() {
        std::vector<std::string> found;
        for (const auto& hit : Analytics::Instance->XPZMobileTracker.waitingHits()) {
            // Only hits that report a failure have a description; the views and clicks in the same
            // queue are passed over.
            if (hit.contains("description")) found.push_back(hit.at("description"));
        }
        return found;
    }

    // Gives the oldest failure, or a text that matches no expectation if the wait runs out, so
    // that the test fails with a readable message.
    std::string firstFailure() {
        return waitFor([] { return !failures().empty(); }) ? failures().front() : "none came";
    }

    std::vector<std::string> cachedFiles() const {
        std::vector<std::string> found;
        // Searches the whole temporary home and not just the data folder, which lies two levels
        // down in it. A file that a path trick put outside the data folder is thus found too,
        // under a name that begins with "..".
        for (const auto& file : fs::recursive_directory_iterator(home.path())) {
            const std::string name = file.path().lexically_relative(dataFolder);
            const bool ours = name.starts_with("settings") || name.starts_with("preferences");
            if (file.is_regular_file() && !ours) found.push_back(name);
        }
        return found;
    }

    // The game has to quit before its folder is removed, or it could still write there. Afterwards
    // neither the stored list nor the cache of an earlier case is left.
    void launchAfresh() {
        driver.reset();
        fs::remove_all(dataFolder);
        launch();
    }
};

TEST_F(HouseAdverts, ShowOnEveryScreenAndAreCountedAndThenComeFromTheCache) {
    settings.update({{"analyticsHost", server.host()},
                     {"houseAdvertProperty", "house"},
                     {"expectedHouseAdvertProperty", "house"}});
    // An empty answer with status 200 lets the hits count as delivered. A 404 would have them sent
    // again, and the exact counts below would be too high.
    server.serve("/collect", {});
    launch();
    ASSERT_TRUE(waitForImages(3));
    EXPECT_THAT(cachedFiles(), UnorderedElementsAre("XPZ_1a.png", "XPZ_1b.png", "XPZ_1c.png"));
    const std::string first = shownOn("XPZAdvertMenu");
    tapOn("XPZAdvertMenu");
    EXPECT_THAT(driver->openedLinks(), ElementsAre(store + first + "&from=heli"));

    enterMap(*driver);
    EXPECT_FALSE(findObject("XPZAdvertWinLost"));
    flyMission(*driver);
    ASSERT_TRUE(waitFor([&] { return shows("onClickWinEndMission"); }));
    EXPECT_NE(shownOn("XPZAdvertWinLost"), "");
    driver->click("onClickWinEndMission");
    // The pause screen shows an advert in the same place as the screens for a won and a lost
    // mission.
    driver->press(Button::back);
    EXPECT_NE(shownOn("XPZAdvertWinLost"), "");
    driver->click("onClick_Resume");
    findOn<ManageMission>("Missions")->LostMission();
    ASSERT_TRUE(waitFor([&] { return shows("onClickLostEndRetry"); }));
    tapOn("XPZAdvertWinLost");
    EXPECT_THAT(driver->openedLinks().back(), StartsWith(store + shownOn("XPZAdvertWinLost")));

    const std::string main = "com.tovelle.Verandel (main)";
    ASSERT_TRUE(waitFor([&] { return hits("house", {{"category", "XPZ Clicks"}}) == 2; }));
    // Four views: the menu, the won mission, the pause and the lost mission. The two clicks are
    // the taps on the menu and on the lost mission.
    EXPECT_EQ(hits("house", {{"category", "XPZ Views"}, {"action", main}}), 4);
    // At least one, since the advert tapped after the lost mission may be of the same game as the
    // first.
    EXPECT_GE(hits("house", {{"category", "XPZ Clicks"}, {"label", first}}), 1);
    EXPECT_EQ(hits("house", {{"category", "Total Tovelle games installed"}, {"action", "0"}}), 1);

    // With the server gone, the three pictures can come only from the files cached by the first
    // launch.
    server.stop();
    launch();
    ASSERT_TRUE(waitForImages(3));
    const std::vector shown{nextOnMenu(), nextOnMenu(), nextOnMenu()};
    EXPECT_THAT(shown, UnorderedElementsAre("red", "green", "blue"));
}

TEST_F(HouseAdverts, KeepTheirOwnImagesInAReorderedListAndFetchOnlyWhatIsNewer) {
    launch();
    ASSERT_TRUE(waitForImages(3));
    // Every entry changes its place, but only red has a newer time, 101 against 100. Red is
    // therefore fetched a second time, while blue stays at one request. Pictures matched by
    // position instead of slot would now go with the wrong links.
    list({entry("1c", "blue"), entry("1a", "red", {{"updatetime", 101}}), entry("1b", "green")});
    launch();
    ASSERT_TRUE(waitFor([&] {
        return server.requests(imagePath("red")).size() == 2 && XPZ_Manager::IsAdReady(0, 1, 0) &&
               XPZ_Manager::IsAdReady(0, 1, 1) && XPZ_Manager::IsAdReady(0, 1, 2);
    }));
    const std::vector shown{nextOnMenu(), nextOnMenu(), nextOnMenu()};
    EXPECT_THAT(shown, UnorderedElementsAre("red", "green", "blue"));
    EXPECT_EQ(server.requests(imagePath("blue")).size(), 1u);
}

TEST_F(HouseAdverts, AreReportedAndLeaveNothingBehindWhenTheListIsHostile) {
    using enum Reply::Manner;
    // The answers fail at successive stages. Some are refused as downloads: empty, too large,
    // without end, or redirected to plain http or to themselves. Others are no valid data: a
    // broken character, brackets nested 100,000 deep though properly closed, a text for a truth
    // value, a time too great for any integer type. The last ones parse but make no sense as a
    // list: 99999999999 does not fit in 32 bits, and "1ab" has a letter too many. There the good
    // entry ahead of it must be discarded too.
    const std::pair<Reply, const char*> cases[] = {
        {{""}, "JSON download error! Empty JSON!"},
        {{"There was an error"}, "JSON download error! Serverside system error!"},
        {{std::string(1'000'000, ' ')}, "JSON download error! The answer is too large"},
        {{"", endless}, "JSON download error! The answer is too large"},
        {{"http://" + server.host() + "/", redirect}, "JSON download error! Unsupported protocol"},
        {{server.address("/ad/1.json"), redirect}, "JSON download error! Number of redirects"},
        {{"{\"slots\": [\xff"}, "JSON data invalid!"},
        {{"{\"slots\":" + std::string(100'000, '[') + std::string(100'000, ']') + "}"},
         "JSON data invalid!"},
        {{listOf({entry("1a", "red", {{"active", "yes"}})})}, "JSON data invalid!"},
        {{listOf({entry("1a", "red", {{"updatetime", 1e300}})})}, "JSON data invalid!"},
        {{"null"}, "Temp advert data was null!"},
        {{"{}"}, "Temp advert data has no slots!"},
        {{listOf({entry("99999999999a", "red")})}, "Failed to parse slot int from '99999999999a'"},
        {{listOf({entry("1a", "red"), entry("1ab", "red")})},
         "Failed to parse slot char from '1ab'"},
    };
    for (const auto& [reply, failure] : cases) {
        server.serve("/ad/1.json", reply);
        // A fresh folder and a new tracker for each case, so that the first failure belongs to
        // this reply.
        launchAfresh();
        EXPECT_THAT(firstFailure(), StartsWith(failure));
        EXPECT_THAT(XPZ_Manager::Instance->advertData, IsEmpty()) << failure;
    }
}

TEST_F(HouseAdverts, AreNeitherShownNorCachedWhenTheImageIsHostile) {
    const std::string picture = png(colors::white);
    // A real picture lies at that place, so only the kind of link can be the reason for the
    // refusal.
    ASSERT_TRUE(replaceFile(dataFolder + "/settings.png", picture));
    list({entry("1a", "red", {{"imgurl", "file://" + dataFolder + "/settings.png"}})});
    launch();
    EXPECT_EQ(firstFailure(), "Image download error! Unsupported protocol");

    list({entry("1a", "red")});
    // A PNG's signature and header chunk take 33 bytes, so the one cut at 45 begins properly and
    // breaks off later. The picture of 2049 by 1 is intact and small, and is refused for its
    // width.
    const std::pair<Reply, const char*> cases[] = {
        {{""}, "Empty result!"},
        {{"<html>Hello</html>"}, "Not a usable picture!"},
        {{picture.substr(0, 45)}, "Not a usable picture!"},
        {{png(colors::white, 2049, 1)}, "Not a usable picture!"},
        {{"", Reply::Manner::endless}, "The answer is too large"},
    };
    for (const auto& [reply, failure] : cases) {
        server.serve(imagePath("red"), reply);
        launchAfresh();
        EXPECT_EQ(firstFailure(), std::string("Image download error! ") + failure);
        EXPECT_EQ(nextOnMenu(), "");
        // A refused answer must not reach the cache, from where the next launch would take it up.
        EXPECT_THAT(cachedFiles(), IsEmpty());
    }
}

TEST_F(HouseAdverts, SurvivePathTricksAndGapsAndOpenNoOtherKindOfLink) {
    // What follows the last dot of this address is a slash. The cached file must be named plain
    // XPZ_1a, with neither that slash nor the tail of the slot's id.
    server.serve("/uploads/adverts/x./", {png(games.at("red"))});
    // The first entry is usable apart from its link. Green and blue have good pictures but stand
    // behind gaps, at 1z and 7c, and the entry between them has nothing but an id. Neither green
    // nor blue is expected in the cache.
    list({entry("1a/../../X", "red",
                {{"adurl", "file:///bin/sh?id=red"},
                 {"imgurl", server.address("/uploads/adverts/x./")}}),
          entry("1z", "green"),
          {{"slotid", "2a"}},
          entry("7c", "blue")});
    launch();
    ASSERT_TRUE(waitForImages(1));
    EXPECT_EQ(nextOnMenu(), "red");
    tapOn("XPZAdvertMenu");
    EXPECT_THAT(driver->openedLinks(), IsEmpty());
    EXPECT_THAT(cachedFiles(), ElementsAre("XPZ_1a"));
}

TEST_F(HouseAdverts, DistrustTheStoredTreeAndTheCache) {
    list({entry("1a", "red")});
    launch();
    ASSERT_TRUE(waitForImages(1));
    // Kept from a good run, so that the altered copy below differs from it in one place.
    std::string tree = fromBase64(XPZ_Manager::Instance->EncodeXPZData()).value();
    // The stored data still names this file, so the next launch reports it missing, and the one
    // after that has to fetch it anew.
    fs::remove(dataFolder + "/XPZ_1a.png");
    launch();
    EXPECT_EQ(firstFailure(), "Saved cached image was missing!");
    launch();
    ASSERT_TRUE(waitForImages(1)) << "the next launch fetches it again";

    // Turns the stored file name into a path that climbs out of the data folder. The other case,
    // "?", is not Base64 at all.
    tree.insert(tree.find("1a.png"), "/../../");
    for (const auto& [text, failure] :
         {std::pair{toBase64(tree), "Decode Fail! "}, {"?", "Corrupt XPZ Data! "}}) {
        driver->pause();
        preferences().setText("XPZAdvertData", text);
        launch();
        EXPECT_THAT(firstFailure(), StartsWith(failure));
        EXPECT_THAT(XPZ_Manager::Instance->advertData, IsEmpty());
    }
}

TEST_F(HouseAdverts, NeedATrustedServerAndNeverHoldUpTheGameForASilentOne) {
    // A second server with its own certificate. The game is told to trust that one, so the
    // handshake with the real server fails before any request is sent.
    const WebServer stranger;
    settings["trustedCertificate"] = stranger.certificateFile();
    launch();
    EXPECT_THAT(firstFailure(), StartsWith("JSON download error! SSL peer certificate"));
    EXPECT_THAT(server.requests("/ad/1.json"), IsEmpty());

    settings["trustedCertificate"] = server.certificateFile();
    server.serve("/ad/1.json", {"", Reply::Manner::silent});
    launch();
    // Only once the request has arrived is it certain that the menu is used while the answer is
    // outstanding.
    ASSERT_TRUE(waitFor([&] { return !server.requests("/ad/1.json").empty(); }));
    EXPECT_EQ(nextOnMenu(), "");
    EXPECT_THAT(failures(), IsEmpty()) << "the menu was used while the request was still open";
    // The request is still open here and the server stops only after the game, so quitting must
    // not wait for an answer.
    driver->quit();
}

TEST_F(HouseAdverts, AreGoneWithTheSettingsEvenIfSomeAreStored) {
    launch();
    ASSERT_TRUE(waitForImages(3));
    // Removes the host of the adverts too, while the list and pictures of the first launch stay in
    // the data folder. They must not be used without the setting.
    settings = Json::object();
    launch();
    driver->run(1);
    EXPECT_THAT(XPZ_Manager::Instance->advertData, IsEmpty());
    EXPECT_EQ(nextOnMenu(), "");
    EXPECT_FALSE(shows("moreGames") || shows("onClickFB"));
}

}  // namespace
