// The fixture for journeys that go on a map.
#pragma once

#include "content/maps/coast/coast.h"
#include "driver/pilot/flight_plans.h"
#include "driver/routes.h"
#include "engine/storage/preferences.h"
#include "game/core/flow/manage_mission.h"
#include "game/core/state/phase.h"
#include "game/helicopter/flight/helicopter_controller.h"
#include "tests/journeys/journey.h"
#include "tests/support/near.h"

class FlyingJourney : public Journey {
protected:
    using Journey::Journey;
    FlyingJourney() = default;

    // As if it had been bought and chosen in an earlier run.
    void ownHelicopter(int number) {
        engine::preferences().setInteger("car", number);
        driver.restart();
    }

    bool shows(std::string_view handler) const {
        return std::ranges::count(driver.buttons(), handler) > 0;
    }

    bool showsText(std::string_view part) const {
        return std::ranges::any_of(driver.texts(),
                                   [=](const auto& text) { return text.find(part) != text.npos; });
    }

    static game::ManageMission& manager() {
        return *engine::findOn<game::ManageMission>("Missions");
    }
    static game::HelicopterController& helicopter() { return *manager().myHeli; }
    static engine::Vec3 position() { return helicopter().object().position(); }

    // As a new player begins: the tutorial, which the first flight starts in, and then the ring
    // course from its pad, both won.
    void winTutorialAndRingCourse() {
        tools::enterMap(driver);
        ASSERT_EQ(game::currentMissionType(), game::Config::typeTutorial);
        tools::flyMission(driver);
        tools::clickWhenShown(driver, "onClickWinEndMission");

        tools::Pilot(driver, 120).fly([](tools::Pilot& pilot) {
            pilot.landAt(content::coast::map().padOf(4));
        });
        tools::clickWhenShown(driver, "onClickLaunchMission");
        tools::flyMission(driver);
        tools::clickWhenShown(driver, "onClickWinEndMission");
    }

    // Dives into the ground from where it is.
    void crash() {
        driver.place(position() + engine::worldUp * 40.0f, 0);
        driver.holdAxis(engine::Axis::vertical, 1);
        driver.holdAxis(engine::Axis::vertical2, -1);
        EXPECT_TRUE(driver.runUntil([] { return helicopter().IsCrashing; }, 20));
        driver.releaseAxes();
    }
};
