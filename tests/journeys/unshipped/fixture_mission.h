// For missions that the catalogue does not hold. The test's own entry and template take the place
// of mission 4's, and are played on a level stage high above the map.
#pragma once

#include "content/missions/kit/mission_builder.h"
#include "engine/physics/collider.h"
#include "engine/scene/resources.h"
#include "game/core/pads/start_mission.h"
#include "game/core/state/layers.h"
#include "game/interface/texts/write.h"
#include "tests/journeys/flying_journey.h"

class FixtureMission : public FlyingJourney {
protected:
    using Vec3 = engine::Vec3;

    static constexpr int padId = 4;

    // On the stage, which is 800 m square. The helicopter starts hovering over its middle.
    static Vec3 at(float x, float z, float height = 0) { return {x, 500 + height, z}; }

    FixtureMission() {
        tools::enterFreeFlight(driver);
        engine::Object& stage = engine::createObject("Stage", {at(0, 0, -1)});
        stage.layer = game::layers::ground;
        stage.add<engine::Collider>({.shape = engine::BoxShape{{800, 2, 800}}});
        engine::findObject("Pad4")->get<game::StartMission>()->SpawnStart->place(
            at(0, 0, 15), engine::noRotation);
    }

    void launch(game::OneMission entry,
                const std::function<void(content::MissionBuilder&)>& build) {
        entry.Id = padId;
        game::Config::AllMissions[padId - 1] = entry;
        engine::resources().addTemplate("mission/M4-prefab", [build](engine::Object& root) {
            content::MissionBuilder mission(root);
            build(mission);
        });
        tools::startMission(driver, padId);
        driver.runFrames(1);
    }

    void fly(const std::function<void(tools::Pilot&)>& plan, double mostSeconds = 240) {
        tools::Pilot(driver, mostSeconds).fly(plan);
    }

    static void expectWon(int stars) {
        EXPECT_EQ(game::Config::Step, game::Config::stepWinMission)
            << "at " << testing::PrintToString(position());
        EXPECT_EQ(game::Config::winNbStar, stars) << "with a score of " << game::Config::winScore;
    }

    static void expectLost(std::string_view reason) {
        EXPECT_EQ(game::Config::Step, game::Config::stepFinFailed);
        EXPECT_EQ(manager().myWrite->failedExplication, reason);
    }
};
