// The variants of the rescue, fire, lifting and storm scripts that no shipped mission uses.
#include "content/missions/rescues/kit/fires.h"
#include "content/missions/rescues/kit/ladder_rescue.h"
#include "content/missions/rescues/kit/loads.h"
#include "content/models/kit/solids.h"
#include "engine/render/effects/lens_flare.h"
#include "engine/render/graphics.h"
#include "game/helicopter/equipment/aimant.h"
#include "game/interface/localisation/zq_localization.h"
#include "game/missions/cow/flying_cow_mission.h"
#include "game/missions/lifting/docker_boat.h"
#include "game/missions/lifting/wreck_main.h"
#include "game/missions/rescue/man_brain.h"
#include "game/missions/storm/tempest_main.h"
#include "game/world/weather/fix_weather.h"
#include "game/world/weather/storm_effects.h"
#include "tests/journeys/unshipped/fixture_mission.h"

namespace {

using namespace content;
using tools::missionScript;
using tools::Pilot;

// Each test builds one variant through the helpers here, checks the opening text, flies the
// mission and checks the rating and the closing text.
class RescueVariants : public FixtureMission {
protected:
    static OneMission ratedByStars(int type) {
        return {.Type = type, .HasSB = true, .star3 = 2, .star2 = 1};
    }

    static void addOpeningAndEnd(MissionBuilder& mission, GearMission& script) {
        script.CameraFirstPos = mission.point("CameraFirstPos", {at(0, 0, 20)});
        mission.endPad({.at = {at(60, 60)}});
    }

    // Zone is the component that receives the load, and it differs from script to script. The load
    // waits at z = 60 and the drop zone lies 80 m further on, at z = 140.
    template <class Zone>
    static void addTankAndYard(MissionBuilder& mission, LiftingMission& script) {
        // The same size goes to the mesh and to addLoad(), so what is seen and what is lifted
        // agree.
        const Vec3 size{3, 2, 5};
        equipForLifting(mission, script);
        addLoad(mission, {at(0, 60)}, {{{share(box(size).standing()), makeMaterial()}}}, size);
        addDropZone(mission, {at(0, 140)}, {20, 20}).add<Zone>();
        addOpeningAndEnd(mission, script);
    }

    // Both ask the manager at each call, so they give the text as it is at that moment, also from
    // inside a flight plan.
    static const std::string& instruction() { return manager().myWrite->msgInstruction; }
    static const std::string& objective() { return manager().myWrite->msgTopLeft; }

    void expectPilotWins(int stars) {
        tools::flyMission(driver);
        expectWon(stars);
    }
};

TEST_F(RescueVariants, AForestFireIsPutOutFromAPond) {
    launch(ratedByStars(Config::typeCanadair), [](MissionBuilder& mission) {
        addOpeningAndEnd(mission, addFireFighting(mission, at(80, 0)));
        addBlaze(mission, at(80, 0), 6);
        // The water covers x = -115 to -25 and is 8 m deep, measured from the stage. Neither the
        // start at x = 0 nor the fire at x = 80 is over it, so the helicopter has to fly to and
        // fro.
        Object& pond = mission.point("Pond", {at(-70, 0, 4)});
        pond.layer = layers::water;
        pond.add<Collider>({.shape = BoxShape{{90, 8, 90}}, .trigger = true});
    });
    EXPECT_EQ(instruction(), localised("level_help_message_fire_forest", 0));
    expectPilotWins(1);
}

TEST_F(RescueVariants, ATankIsCarriedToTheArmyBase) {
    launch(ratedByStars(Config::typeWreck), [](MissionBuilder& mission) {
        WreckMain& script = mission.script<WreckMain>();
        addTankAndYard<WreckEnd>(mission, script);
        script.tankDeliver = true;
        script.myBeacon = mission.beacon(at(0, 60));
        // One point serves twice: as the beacon's second place and as the position forced on the
        // helicopter, which the last line of the test checks.
        script.beaconPos2 = script.ForcePosHeli = mission.point("Yard", {at(0, 140)});
        script.SlowModeGrab = mission.zone<WreckSlowmode>({at(0, 60), 30}).object();
    });
    EXPECT_EQ(objective(), localised("msg_go_tank"));
    expectPilotWins(1);
    EXPECT_EQ(instruction(), localised("level_help_message_magnet_tank", 2));
    EXPECT_EQ(Config::ForcePositionCopter, at(0, 140));
}

TEST_F(RescueVariants, ATankIsDeliveredToAPlatform) {
    launch(ratedByStars(Config::typeDockerBoat), [](MissionBuilder& mission) {
        DockerBoat& script = mission.script<DockerBoat>();
        addTankAndYard<DockerBend>(mission, script);
        script.delivery = true;
        script.meshBeacon = mission.beacon(at(0, 140));
        // Starts hidden over the drop zone. That it can be found at the end shows that the script
        // switched it on.
        script.meshBeacon->setActive(false);
        script.slowModeGrab = mission.zone<DockerBslow>({at(0, 60), 30}).object();
    });
    EXPECT_EQ(objective(), "Go to the tank");
    expectPilotWins(3);
    EXPECT_EQ(instruction(), "Grab the tank with your magnet.");
    EXPECT_TRUE(findObject("Beacon"));
}

TEST_F(RescueVariants, BottlesAreFetchedFromAHilltop) {
    launch(ratedByStars(Config::typeTempest), [](MissionBuilder& mission) {
        TempestMain& script = mission.script<TempestMain>();
        addOpeningAndEnd(mission, script);
        script.secondMap = true;
        script.Colis = mission.point("Bottles", {at(0, 90)});
        script.audioOk = mission.sound(sounds::success);
        script.myBeacon = mission.beacon(at(0, 90));
        script.beaconPos2 = mission.point("Base", {at(60, 60)});
        // The only star in this mission. Collecting it meets star2 = 1 but not star3 = 2, which
        // gives the two stars expected.
        script.Star2 = mission.star<TempestStar>(at(0, 50, 20)).object();
        mission.zone<TempestSlowmode>({at(0, 90), 12});
    });
    EXPECT_EQ(objective(), localised("msg_go_hill"));
    // The second map must bring its rainy sky in place of the normal one, not in addition to it.
    EXPECT_TRUE(findObject("SkyRain") && !findObject("SkyNorm"));
    expectPilotWins(2);
}

TEST_F(RescueVariants, HittingABystanderLosesTheRescueToo) {
    launch(ratedByStars(Config::typeRescueHeli), [](MissionBuilder& mission) {
        addLadderRescue(mission, {.site = {at(0, 300)},
                                  .outfit = climberOutfit(),
                                  .call = sounds::manCalling,
                                  .base = {at(60, 60)}});
        // The bystander stands 20 m from the start, long before the rescue site at z = 300, so the
        // mission is lost without the rescue being tried.
        Object& bystander = mission.point("Bystander", {at(0, 20)});
        bystander.layer = layers::playerZone;
        bystander.add<Collider>({.shape = SphereShape{2}, .trigger = true});
        addPerson(bystander, castawayOutfit());
        bystander.add<ManBrain1>().audioDeath = mission.sound(sounds::cry);
    });
    fly([](Pilot& pilot) {
        pilot.skipIntro();
        // Hovering 2 m above the bystander brings the helicopter into the 2 m trigger sphere.
        pilot.hoverAt(at(0, 20, 2), 0.5f);
        pilot.wait(2);
    });
    expectLost(localised("level_help_message_rescue_man", 3));
}

TEST_F(RescueVariants, AWeatherZoneTintsTheFogAndRestoresItFromItsSecondUse) {
    const Color fair = atmosphere().fogColor;
    Object& zone = createObject("Zone");
    // Switched off before the component is added, so that its colour is set by the time the zone
    // first becomes active.
    zone.setActive(false);
    changeFod& weather = zone.add<changeFod>();
    weather.fogcolor = colors::red;
    zone.setActive(true);
    EXPECT_EQ(atmosphere().fogColor, colors::red);
    EXPECT_FALSE(findOn<FlareLayer>("Main Camera")->isEnabled());

    weather.enabl = true;
    // Off and on again counts as the second use. With enabl set, this one brings back the colour
    // recorded at the start.
    for (const bool active : {false, true}) zone.setActive(active);
    EXPECT_EQ(atmosphere().fogColor, fair);
}

// Both tests share the pasture and the pick-up, and differ in the component on the drop zone.
// CowEnter wins at once, while DockerBend1 only arms the end pad.
class FlyingCow : public RescueVariants {
protected:
    static void buildPasture(MissionBuilder& mission, FlyingCowMission& script) {
        addOpeningAndEnd(mission, script);
        equipForLifting(mission, script);
        script.Cow = mission.point("Cow", {at(0, 100)});
        script.cowRope = mission.point("Tether", {at(0, 100)});
        script.rope = script.aimant = mission.point("Sling", {});
        // The magnet must be in place before this line, which hangs the cow's position 2 m below
        // it. That is why equipForLifting() comes earlier.
        script.cowPos = script.myAimant->object().addChild("cowPos", {-worldUp * 2.0f});
        script.cowSFX = mission.sound(sounds::cow);
        // A world height, so it has to include the 500 m at which the stage lies; a plain 0 would
        // be far below it.
        script.yPosEnd = at(0, 0).y;
        script.CheckLadder = mission.point("HoverPoint", {at(0, 100, 10)});
        script.CheckLadder->add<LadderCheck1>().Fleches = markHoverPoint(*script.CheckLadder);
        script.Beacon = mission.beacon(at(0, 100));
        script.Beacon2pos = mission.point("Farm", {at(150, 100)});
        script.slowModeGrab = mission.zone<DockerBslow1>({at(0, 100), 40}).object();
        mission.star<DockerBstar1>(at(0, 40, 15));

        // A second cow object for the flight, hidden at first. The one standing in the pasture is
        // switched off when it is fetched, which is what fetchCow() waits for.
        script.cowNm = mission.point("SlungCow", {});
        script.cowNm->tag = "cow";
        script.cowNm->layer = layers::obstacle;
        script.cowNm->add<Collider>({.shape = SphereShape{0.5f}, .trigger = true});
        script.cowNm->setActive(false);
    }

    static void fetchCow(Pilot& pilot) {
        const FlyingCowMission& mission = missionScript<FlyingCowMission>();
        pilot.skipIntro();
        pilot.collectStars();
        while (mission.Cow->isActive()) pilot.approach(at(0, 100, 10), 0);
        // The lower top speed comes from the slow zone of 40 m radius around the cow.
        EXPECT_EQ(pilot.helicopter().FORWARD_MAXSPEED, 39);
        // The approach asked for heading 0, so the mission itself has turned the helicopter,
        // towards the farm at (150, 100).
        EXPECT_NEAR(pilot.heading(), 90, 3);
    }
};

TEST_F(FlyingCow, IsWonAtOnceAtItsDestination) {
    launch(ratedByStars(Config::typeFreeFlight), [](MissionBuilder& mission) {
        FlyingCowMission& script = mission.script<FlyingCowMission>();
        buildPasture(mission, script);
        addDropZone(mission, {at(150, 100)}, {20, 20}).add<CowEnter>().mission = script;
    });
    fly([](Pilot& pilot) {
        fetchCow(pilot);
        pilot.travelTo(at(150, 100, 6.5f));
    });
    expectWon(2);
    EXPECT_THAT(driver.find("Cow"), isNear(at(150, 100), 7));
}

TEST_F(FlyingCow, ArmsTheEndPadWhenALoadReachesTheDropZone) {
    launch(ratedByStars(Config::typeFreeFlight), [](MissionBuilder& mission) {
        FlyingCowMission& script = mission.script<FlyingCowMission>();
        buildPasture(mission, script);
        // Replaces the tag from buildPasture() and marks the cow as already connected, so the drop
        // zone takes it for a load hanging from the magnet.
        script.cowNm->tag = loadTag;
        script.cowNm->add<CanMagnet>().isConnect = true;
        addDropZone(mission, {at(150, 100)}, {20, 20}).add<DockerBend1>();
    });
    fly([](Pilot& pilot) {
        fetchCow(pilot);
        pilot.travelTo(at(150, 100, 6.5f));
        // Checked before landing, because here reaching the zone does not win yet; the pad does.
        EXPECT_EQ(objective(), "Good Job ! Land on the pad");
        pilot.landOnEndPad();
    });
    EXPECT_EQ(Config::Step, Config::stepWinMission);
}

}  // namespace
