/*
 * Throws the helicopter at walls, ground, water and trigger volumes and checks whether it wrecks,
 * scrapes, lands or carries on. Layer, speed, CanCrash and the stick decide the outcome. The later
 * tests look at what a wreck leaves behind, namely fire or a splash, shed parts and a failure
 * text, and at how Repair restores the helicopter.
 */
#include "engine/render/effects/particle_emitter.h"
#include "game/interface/texts/write.h"
#include "tests/game/helicopter/helicopter_test.h"

namespace game {
namespace {

class CrashTest : public HelicopterTest {
protected:
    // From just short of whatever lies that way.
    void throwFrom(Vec3 start, Vec3 velocity) {
        hoverAt(start);
        heli->body().setVelocity(velocity);
        runSteps(8);
    }

    // Sound and particles are started together, so both must be on to count as sparks.
    bool sparksFly() const {
        const Object& sparks = heli->SparksEffects->object();
        return sparks.get<SoundSource>()->isPlaying() && sparks.get<ParticleEmitter>()->emitting;
    }
};

TEST_F(CrashTest, AWallWrecksScrapesOrIsIgnoredByLayerAndSpeed) {
    // Only a structure depends on speed: at 30 it wrecks, at 20 it scrapes. With CanCrash off, the
    // hit at 30 scrapes too. Gear is ignored altogether.
    const struct {
        int layer;
        float speed;
        bool canCrash, crashes, scrapes;
    } cases[] = {{layers::ground, 30, true, true, false},
                 {layers::obstacle, 30, true, true, false},
                 {layers::traffic, 30, true, true, false},
                 {layers::missionVehicle, 30, true, true, false},
                 {layers::structure, 30, true, true, false},
                 {layers::structure, 20, true, false, true},
                 {layers::structure, 30, false, false, true},
                 {layers::gear, 30, true, false, false}};
    Object& wall = block(0, {0, 50, 7}, {40, 40, 2});
    for (const auto& test : cases) {
        SCOPED_TRACE(testing::Message() << "layer " << test.layer << " at " << test.speed);
        wall.layer = test.layer;
        heli->CanCrash = test.canCrash;
        // Must also undo the wreck of the row before, since the structure at 20 expects none right
        // after the one at 30.
        hoverAt({0, 50, 0});
        heli->body().setVelocity({0, 0, test.speed});
        bool scraped = false;
        for (int step = 0; step < 8; ++step) {
            runSteps(1);
            // Looked at after every step, because sparks may have stopped again by the last one.
            scraped = scraped || sparksFly();
        }
        EXPECT_EQ(heli->IsCrashing, test.crashes);
        EXPECT_EQ(scraped, test.scrapes);
    }
}

TEST_F(CrashTest, SparksStayAtTheRotorUntilItIsClear) {
    block(layers::structure, {0, 50, 6}, {40, 40, 2});
    hoverAt({0, 50, 0});
    heli->SetForceForward(0.3f);
    run(2);
    EXPECT_TRUE(sparksFly());
    const Vec3 sparks = heli->SparksEffects->object().position();
    // The wall's near face is at z = 6 - 1 = 5, so the sparks sit on the face, 2 above the
    // helicopter.
    EXPECT_NEAR(sparks.z, 5, 0.1);
    EXPECT_NEAR(sparks.y, position().y + 2, 0.1);
    heli->SetForceForward(-1);
    run(2);
    EXPECT_FALSE(sparksFly());
}

TEST_F(CrashTest, AHardTouchdownThudsAndAHarderOneWrecks) {
    throwFrom({0, 1.3f, 0}, {0, -13, 0});
    EXPECT_TRUE(heli->IsOnGround);
    // The loudness follows the speed of the impact: about 12.4 is left of the 13, and 12.4 / 17 =
    // 0.73.
    EXPECT_NEAR(heli->SoundGroundHit->volume, 12.4 / 17, 0.03);
    run(3);
    EXPECT_THAT(position(), isNear(worldUp * restHeight, 0.3f));
    EXPECT_GT(heli->object().up().y, 0.999);

    throwFrom({0, 1.3f, 0}, {0, -20, 0});
    EXPECT_TRUE(heli->IsCrashing);
}

TEST_F(CrashTest, SkidsLandOnlyOnGroundAndOnceTheStickIsDown) {
    block(layers::obstacle, {100, 5, 0}, {20, 10, 20});
    // The obstacle's top is at 10, so the helicopter comes down on it gently and still does not
    // count as landed.
    throwFrom({100, 11, 0}, {0, -3, 0});
    EXPECT_FALSE(heli->IsOnGround);

    hoverAt({0, restHeight + 0.05f, 0});
    heli->SpeedEngine = 0;
    heli->SetForceAltitude(0.2f);
    run(0.5f);
    // The skids touch, but with the stick at 0.2 this is not a landing. One step with the stick at
    // 0 makes it one.
    EXPECT_GT(heli->NbCollision, 0);
    EXPECT_FALSE(heli->IsOnGround);
    heli->SetForceAltitude(0);
    runSteps(1);
    EXPECT_TRUE(heli->IsOnGround);
}

TEST_F(CrashTest, ASkidFarAboveTheTerrainHasNotLanded) {
    Collider& skid = *heli->object().findChild(skidTag)->get<Collider>();
    Collider& terrain = *findOn<Collider>("Ground");
    for (const float height : {3.1f, 2.9f}) {
        hoverAt({0, height, 0});
        // The contact is handed over directly, so only the helicopter's height differs: 3.1 is too
        // high to have landed, 2.9 is not.
        heli->onContactStay({skid, terrain, Vec3(0), worldUp});
        EXPECT_EQ(heli->IsOnGround, height < 3);
    }
}

TEST_F(CrashTest, WaterAndCrashVolumesWreckWhatCannotOtherwiseCrash) {
    heli->CanCrash = false;
    // The last argument makes this a trigger. It wrecks despite CanCrash being off, but brings up
    // no failure text, unlike the water below.
    block(layers::crashVolume, {100, 50, 0}, Vec3(5), true);
    hoverAt({100, 50, 0});
    EXPECT_TRUE(heli->IsCrashing && !heli->CrashWater);
    EXPECT_FALSE(findOn<Write>("Main Camera")->hasFailedExplication);

    block(layers::water, {200, 0, 0}, {50, 40, 50}, true);
    // The water's surface is at 20, just below the start. This wreck gets a splash and no fire.
    throwFrom({200, 21, 0}, {0, -3, 0});
    EXPECT_TRUE(heli->IsCrashing && heli->CrashWater && HelicopterController::heliCrash);
    EXPECT_TRUE(findObject("Splash(Clone)"));
    EXPECT_FALSE(findObject("Fire(Clone)"));
    EXPECT_TRUE(findOn<Write>("Main Camera")->hasFailedExplication);
}

TEST_F(CrashTest, AWreckBurnsAndShedsPartsAndARepairUndoesAllOfIt) {
    // Counted before the crash, so that the fire and the shed parts must all be gone after the
    // repair.
    const std::size_t objectsBefore = world().objectCount();
    throwFrom({0, 1.3f, 0}, {0, -20, 0});
    // Taken once the wreck has happened: the rotor must not turn any further during the 300 steps.
    const Quat rotor = heli->MainRotorController->object().localRotation();
    float highest = 0;
    for (int step = 0; step < 300; ++step) {
        runSteps(1);
        highest = std::max(highest, position().y);
    }
    EXPECT_LT(highest, 12);
    EXPECT_THAT(findObject("Fire(Clone)")->position(), isNear(position(), 0.1f));
    EXPECT_FALSE(findObject("Door"));
    // The door that fell off is a copy, while the helicopter's own cannot be found until the
    // repair.
    EXPECT_NEAR(findObject("Door(Clone)")->position().y, 0, 1.1) << "lying on the ground";
    EXPECT_EQ(heli->MainRotorController->object().localRotation(), rotor);

    // A wreck that has come to rest on its skids counts as landed, with the speed of its crash.
    heli->statusGround(true);
    heli->object().place({300, restHeight + 0.1f, 0}, noRotation);
    playerMove->Repair();
    run(2);
    EXPECT_FALSE(heli->IsCrashing);
    EXPECT_TRUE(findObject("Door"));
    EXPECT_EQ(world().objectCount(), objectsBefore);
    EXPECT_THAT(position(), isNear({300, restHeight, 0}, 0.05f));
}

}  // namespace
}  // namespace game
