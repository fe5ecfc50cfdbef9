// The garage, from the menu and from a map.
#include "engine/render/atmosphere.h"
#include "engine/render/mesh_view.h"
#include "engine/scene/clock.h"
#include "engine/scene/scenes.h"
#include "engine/ui/pointer_tracker.h"
#include "game/core/state/progress.h"
#include "game/menus/display/showroom.h"
#include "game/menus/garage/cam_garage.h"
#include "game/menus/garage/car_info.h"
#include "game/menus/garage/garage_analytics.h"
#include "game/services/analytics/analytics.h"
#include "tests/journeys/flying_journey.h"

namespace {

using namespace engine;
using namespace game;
using namespace tools;
using testing::Contains;
using testing::Not;

constexpr double hour = 3600;

class Garage : public FlyingJourney {
protected:
    // Looked up on each call, since the camera is another one after each visit. It is dereferenced
    // unchecked, so the garage must be the current scene.
    static CamGarage& garage() { return *findOn<CamGarage>("Main Camera"); }
    static Color paintOf(std::string_view name) {
        return findObject(name)->findDescendant("Model")->get<MeshView>()->color();
    }

    void visit() {
        clickWhenShown(driver, "onClickGarage");
        driver.run(0.5);
        ASSERT_EQ(driver.scene(), "Garage");
    }

    void turnTo(int number) {
        // currentCar counts from 0 and number from 1: helicopter 3 is at index 2. The wait after
        // each click is needed because a click during the change counts for nothing, and number
        // must be one the garage has, or the loop does not end.
        while (garage().currentCar + 1 != number) {
            driver.click(garage().currentCar < number ? "NextCar" : "PreviousCar");
            driver.run(0.25);
        }
    }

    bool canFly(int number) {
        // Turning to a helicopter also chooses it, but only if it is unlocked. So a true answer
        // leaves the player with this one, and a false one leaves the earlier choice as it was.
        turnTo(number);
        return Config::CAR == number;
    }

    // Presses the wheel, and lets go that many of its radii right of and above its middle.
    void paintAt(Vec2 offset) {
        // An offset of {0, 0.62} on a wheel 200 wide is a point 62 above its middle, flipped
        // afterwards because pointers count y from the top.
        const auto onScreen = [](Vec2 radii) {
            const Rect wheel = garage().guiColorPick->pixelRect;
            const Vec2 point = wheel.centre() + radii * wheel.width / 2.0f;
            return flippedOnScreen(point);
        };
        // The press lands on the wheel itself, so the drag belongs to the wheel even when it ends
        // far outside.
        driver.pointer(PointerEvent::Kind::down, onScreen({0, 0}));
        driver.runFrames(1);
        driver.pointer(PointerEvent::Kind::move, onScreen(offset));
        driver.runFrames(1);
        driver.pointer(PointerEvent::Kind::up, onScreen(offset));
        driver.runFrames(1);
    }

    // Since the last call.
    std::vector<std::string> reports() {
        std::vector<std::string> values;
        // Keeps the values and drops the field names. The read position holds only while hits stay
        // in the waiting list in their order.
        const auto& hits = Analytics::Instance->MobileTracker.waitingHits();
        for (; hitsRead_ < hits.size(); ++hitsRead_) {
            for (const auto& [field, value] : hits[hitsRead_]) values.push_back(value);
        }
        return values;
    }

private:
    std::size_t hitsRead_ = 0;
};

TEST_F(Garage, EarnedStarsBuyAHelicopterThatKeepsItsPaint) {
    enterFreeFlight(driver);
    startMission(driver, 4);
    flyMission(driver);
    clickWhenShown(driver, "onClickWinEndMission");
    driver.run(3);
    ASSERT_EQ(Config::STARS, 3);

    Pilot(driver, 200).fly([&](Pilot& pilot) { pilot.landAt(driver.find("HangarPad")); });
    ASSERT_TRUE(driver.runUntil([&] { return driver.scene() == "Garage"; }, 5));
    driver.run(0.5);

    EXPECT_FALSE(canFly(3));
    driver.click("clickStarCar");
    EXPECT_TRUE(showsText("Not enough stars"));
    // A refused purchase takes no stars and does not change the helicopter flown.
    EXPECT_EQ(Config::STARS, 3);
    EXPECT_EQ(Config::CAR, 1);

    turnTo(2);
    driver.click("clickStarCar");
    EXPECT_FALSE(shows("clickStarCar"));
    paintAt({0, 0.62f});
    const Color red = paintOf("Heli2");
    EXPECT_THAT(rgbOf(red), isNear(Vec3(1, 0, 0), 0.05f));

    driver.restart();
    EXPECT_EQ(paintOf("Player"), red);
    enterFreeFlight(driver);
    EXPECT_EQ(Config::STARS, 0);
    // The speed shows that the second helicopter itself is flown, and not the first in its paint.
    EXPECT_EQ(helicopter().FORWARD_MAXSPEED, 40);
    EXPECT_EQ(paintOf("Player"), red);
}

TEST_F(Garage, APurchaseSurvivesAPowerCutWhole) {
    bankStars(7);
    visit();
    turnTo(3);
    driver.click("clickStarCar");
    // No pause comes before the kill, so the purchase has to be written out by itself, with the
    // stars and the helicopter together: 7 stars less a price of 6 leave 1.
    driver.killAndRestart();
    EXPECT_EQ(Config::STARS, 1);
    EXPECT_EQ(Config::CAR, 3);
    visit();
    EXPECT_FALSE(canFly(2));
    EXPECT_TRUE(canFly(1));
    EXPECT_TRUE(canFly(3));
    EXPECT_EQ(preferences().integer("VisitGarageCount"), 2);
}

TEST_F(Garage, TimeLocksOpenAfterOneDayAndAfterTwo) {
    visit();
    // Helicopter 9 opens after 48 hours. With a minute less than 24 skipped, 24:01:00 remains, and
    // the few seconds already played bring it to 24:00:5x, of which the text checks the first
    // digit. Number 6 has the same minute left. It is looked at last so that it is on show when it
    // opens.
    driver.skipWallClock(24 * hour - 60);
    EXPECT_FALSE(canFly(9));
    EXPECT_TRUE(showsText("24 : 00 : 5"));
    EXPECT_FALSE(canFly(6));
    EXPECT_TRUE(showsText("00 : 00 : 5"));

    // It opens while the player watches.
    driver.run(60);
    EXPECT_EQ(Config::CAR, 6);
    EXPECT_FALSE(showsText(" : "));

    driver.skipWallClock(24 * hour - 60);
    EXPECT_FALSE(canFly(9));
    driver.skipWallClock(60);
    // The garage already shows 9, so canFly alone would not turn. The step to 8 makes it show 9
    // afresh.
    turnTo(8);
    EXPECT_TRUE(canFly(9));
}

TEST_F(Garage, TheLastOpensWhenEveryMissionIsRated) {
    // Starts at 1 to leave the first mission unrated, which alone keeps the last helicopter
    // locked.
    for (std::size_t index = 1; index < 20; ++index) recordRating(Config::AllMissions[index].Id, 3);
    visit();
    EXPECT_FALSE(canFly(12));
    EXPECT_TRUE(showsText("Complete every mission"));
    EXPECT_FALSE(shows("clickStarCar"));
    driver.click("NextCar");
    EXPECT_EQ(garage().currentCar, 11);

    driver.press(Button::back);
    // Any rating will do: a single star opens it.
    recordRating(Config::AllMissions[0].Id, 1);
    visit();
    EXPECT_TRUE(canFly(12));

    driver.click("clickPlay");
    driver.run(1);
    EXPECT_EQ(driver.scene(), "FreeFlight1");
    EXPECT_EQ(helicopter().FORWARD_MAXSPEED, 50);
}

TEST_F(Garage, ADateLockIsNeverOpenedButOffersTheStorePage) {
    visit();
    // Index 1 is helicopter 2, which is otherwise for sale.
    garage().allCars[1]->get<CarInfo>()->DateToUnlock = true;
    EXPECT_FALSE(canFly(2));
    EXPECT_TRUE(garage().gameobjectLockDate->isActive());
    EXPECT_FALSE(shows("clickStarCar")) << "it is not for sale";
    driver.click("clickUpdateGame");
    EXPECT_THAT(driver.openedLinks(),
                testing::ElementsAre(std::string("market://details?id=") + Config::BundleID));
    EXPECT_TRUE(canFly(1));
    EXPECT_FALSE(garage().gameobjectLockDate->isActive());
}

TEST_F(Garage, QuickFlippingLeavesNoLockBehind) {
    visit();
    driver.click("NextCar");
    driver.click("NextCar");
    EXPECT_EQ(garage().currentCar, 1) << "a click during the change counts for nothing";
    driver.runFrames(7);
    // Turns back in the middle of the change, when the price of the second helicopter has not
    // appeared yet. A second later neither the price nor the second model may have turned up.
    garage().PreviousCar();
    ASSERT_FALSE(shows("clickStarCar"));
    driver.run(1);
    EXPECT_EQ(garage().currentCar, 0);
    EXPECT_FALSE(shows("clickStarCar"));
    EXPECT_FALSE(findObject("Heli2"));
}

TEST_F(Garage, UnusableStoredValuesReadAsTheirDefaults) {
    // Three stored or remembered values that cannot be used: an index one past the last
    // helicopter, text where a time belongs, and a colour part above 1. The first gives way to
    // helicopter 1, the last to a green of 0.
    GarageAnalytics::heliName = 12;
    preferences().setText("secfirstlaunch", "yesterday");
    preferences().setNumber("color-warden-g", 7);
    visit();
    EXPECT_EQ(garage().currentCar, 0);
    EXPECT_EQ(paintOf("Heli1").g, 0);
    EXPECT_TRUE(canFly(6));
}

TEST_F(Garage, ADragTurnsTheViewAndTheWheelDoesNot) {
    visit();
    const Vec3 before = garage().rotateView;
    // Lets go three radii left of the wheel, where the colour is taken from the rim and the view
    // has to stay.
    paintAt({-3, -1});
    EXPECT_THAT(garage().rotateView, isNear(before, 1));
    EXPECT_THAT(rgbOf(Config::COLORCAR), isNear(Vec3(0.11f, 0.11f, 0.2f), 0.03f))
        << "the darkest blue, at the rim";

    driver.pointer(PointerEvent::Kind::down, {600, 100});
    driver.runFrames(1);
    driver.pointer(PointerEvent::Kind::move, {300, 450});
    driver.runFrames(1);
    driver.pointer(PointerEvent::Kind::up, {300, 450});
    driver.run(1);
    EXPECT_THAT(garage().rotateView, isNear(Vec3(15, before.y - 40, 0), 1.5f));
}

TEST_F(Garage, AVisitAfterTheInvitationIsReportedAsSuch) {
    GarageAnalytics::messageOk();
    // Index 3 is helicopter 4, so the garage opens on it without any turning.
    GarageAnalytics::heliName = 3;
    visit();
    driver.click("clickStarCar");
    paintAt({0, 0});
    driver.click("clickBack");
    EXPECT_THAT(
        reports(),
        testing::AllOf(Contains("Garage Visits 1"), Contains(" Buy a new car for Stars Number 4"),
                       Contains("Action Number Step2"), Contains("Helicopter N 4"),
                       Not(Contains("Buy Car using stars 4"))));
    // The invitation counts for one visit. This one is reported in the ordinary words, and
    // reports() returns only what came since the check above.
    visit();
    turnTo(2);
    driver.click("clickStarCar");
    EXPECT_THAT(reports(), Contains("Buy Car using stars 2"));
}

// The application can be sent away between the click and the garage's first frame.
TEST_F(Garage, AndTheMapAfterItRunEvenIfTheApplicationPausedOnTheWay) {
    enterFreeFlight(driver);
    driver.click("onClick_GarageGameplay");
    driver.pause();
    driver.resume();
    driver.run(0.5);
    ASSERT_EQ(driver.scene(), "Garage");
    // Time must run at its usual rate again, or the garage would stand still.
    EXPECT_EQ(gameClock().timeScale, 1);
    driver.click("clickPlay");
    driver.run(2);
    EXPECT_EQ(Config::Step, Config::stepInGameButNotReady) << "the controls have been shown";
}

TEST_F(Garage, TheHangarOnlyStopsTheEngineDuringAMission) {
    enterFreeFlight(driver);
    startMission(driver, 4);
    driver.run(1);
    // Landing here in free flight opens the garage, but with a mission running the scene must
    // stay.
    driver.place(driver.find("HangarPad") + worldUp * 4.0f, 0);
    driver.holdAxis(Axis::vertical2, -0.3f);
    driver.run(8);
    EXPECT_EQ(driver.scene(), "FreeFlight1");
    EXPECT_EQ(helicopter().EngineStatus, HelicopterController::Engine_OFF);
}

TEST_F(Garage, TheShowroomsChangeTheirCarsAndLeadBack) {
    scenes().load(BackToMenu::standardScene);
    clickWhenShown(driver, "ToRacer");
    driver.runFrames(2);
    driver.click("Pink");
    driver.click("Tire_Black");
    // Found after the scene has changed, and of use only until Back leads away from it.
    const auto car = findOn<CarColorChange>("Car");
    EXPECT_EQ(car->Car->material()->texture, car->StandardPink);
    EXPECT_EQ(car->TireRR->material()->texture, car->TireBlack);
    driver.click("Back");
    driver.runFrames(2);
    EXPECT_EQ(driver.scene(), "Menu");
}

}  // namespace
