/*
 * Flies three missions over one small herd that buildHerd() lays out on the stage: two runners,
 * each with a chain of two nodes, and a bird with a first and a last point. launch() installs the
 * herd under an entry whose opt1 picks wolves or stubborn sheep, and fly() then runs a plan. The
 * plans find the animals through the running script, so they work only after launch(). The results
 * are read from the shared Config state and from where the animals ended up.
 */
#include "game/missions/herding/bird_ext.h"
#include "game/missions/herding/bird_ext_one.h"
#include "game/missions/herding/wolf_one.h"
#include "tests/journeys/unshipped/animal.h"
#include "tests/journeys/unshipped/fixture_mission.h"

namespace {

using namespace content;
using tools::missionScript;
using tools::Pilot;

class Herding : public FixtureMission {
protected:
    static constexpr float wolves = 1, stubbornSheep = 2;

    // The runner starts at z = 40, with nodes at z = 70 and, 20 m to the side, at z = 100. For x =
    // 60 the chain ends at (80, 100), the place that the wolves test checks.
    static void addRunner(MissionBuilder& mission, float x) {
        WolfOne& animal = addAnimal(mission.object(), at(x, 40)).add<WolfOne>();
        animal.firstCheck = mission.point("Node", {at(x, 70)}).add<WolfCheck>();
        animal.firstCheck->nextId = mission.point("Node", {at(x + 20, 100)}).add<WolfCheck>();
    }

    static void buildHerd(MissionBuilder& mission) {
        BirdExt& script = mission.script<BirdExt>(sounds::wolf);
        script.audioHurt = mission.sound(sounds::cry);
        script.audioOk = mission.sound(sounds::success);
        script.clip1 = script.clip2 = script.clip3 = sounds::sheep();
        script.succes = sounds::win();
        addRunner(mission, 0);
        addRunner(mission, 60);

        BirdExtOne& bird = addCreature(mission.object(), at(-80, 0)).add<BirdExtOne>();
        bird.firstCHECK = mission.point("First", {at(-80, 150, 20)});
        bird.verylastCHECK = mission.point("Last", {at(60, 350)});
        bird.birdSound = {sounds::birds()};
        bird.flySound = sounds::wings();
    }

    // Hovers 6 m over each animal in turn, asking for its position again on each pass because it
    // runs. One that is already out is skipped, so a plan can deal with an animal first and leave
    // the rest to this.
    static void driveAllOff(Pilot& pilot) {
        for (const Ref<WolfOne>& animal : missionScript<BirdExt>().allChildren) {
            while (!animal->isOut) pilot.approach(animal->object().position() + worldUp * 6.0f, 0);
        }
        pilot.wait(5);
    }
};

TEST_F(Herding, WolvesDrivenOffInTimeEarnThreeStars) {
    launch({.Type = Config::typeBirds, .star2 = 90, .opt1 = wolves}, buildHerd);
    fly(driveAllOff);
    expectWon(3);
    EXPECT_THAT(missionScript<BirdExt>().allChildren[1]->object().position(),
                isNear(at(80, 100), 10.5f));
}

TEST_F(Herding, ASheepThatIsTouchedIsGoneAndCostsAStar) {
    launch({.Type = Config::typeBirds, .star3 = 0, .star2 = 1, .opt1 = stubbornSheep}, buildHerd);
    // One sheep lost is more than star3 = 0 but not more than star2 = 1, hence the two stars
    // expected below.
    const WolfOne& victim = *missionScript<BirdExt>().allChildren[0];
    fly([&](Pilot& pilot) {
        // Computed afresh at each call, so it follows the sheep. The first loop ends when the
        // sheep leaves for its second node.
        const auto closeBehind = [&] { return victim.object().position() + Vec3(0, 1, 0); };
        while (victim.check == 0) pilot.approach(closeBehind(), 0);
        while (!victim.isOut) pilot.approach(closeBehind(), 0, Vec3(0, 0, 6));
        driveAllOff(pilot);
    });
    expectWon(2);
    EXPECT_EQ(missionScript<BirdExt>().allChildren[1]->check, 2) << "it stops at each node";
}

TEST_F(Herding, AStartledBirdCountsAndSettlesAtItsLastPoint) {
    launch({.Type = Config::typeBirds, .opt1 = wolves}, buildHerd);
    const BirdExtOne& bird = *missionScript<BirdExt>().object().findBelow<BirdExtOne>();
    fly([&](Pilot& pilot) {
        pilot.hoverAt(at(-80, 0, 5));
        pilot.waitUntil([&] { return bird.AnimStep == BirdExtOne::onGround; });
    });
    // The plan goes near neither runner, so the one that is counted is the bird.
    EXPECT_TRUE(showsText("wolves : 1 / 5"));
    EXPECT_THAT(bird.object().position(), isNear(at(60, 350), 1.5f));
}

}  // namespace
