/*
 * Flies the older helicopter model against single slabs, without the scene of the newer flight
 * tests. The fixture hangs a copter in the air with gravity off; tests set its forces, run the
 * simulation and read the component, its body and the visible child. The landing tests share
 * sinkOnto, which differs only in layer, slope and trigger.
 */
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "game/core/state/layers.h"
#include "game/core/state/phase.h"
#include "game/helicopter/older_model/copter_physique.h"
#include "tests/support/engine_test.h"

namespace game {
namespace {

class OlderFlightModel : public EngineTest {
protected:
    OlderFlightModel() {
        Object& object = createObject("Copter", {{0, 20, 0}});
        model = object.addChild("ApacheModele");
        body = object.add<Body>({.gravity = false});
        // The body stays upright, so the lean is looked for on the child model and not on the
        // body.
        body->lockTilt(true);
        object.add<Collider>({.shape = SphereShape{1}});
        copter = object.add<CopterPhysique>();
        runFrames(1);
        // Cleared after the first frame, once start-up is over, so that the copter counts as
        // airborne; a landing sets it to 1.
        copter->Atterissage = 0;
        Config::Step = Config::stepInGame;
    }

    void sinkOnto(int layer, float slope, bool trigger = false) {
        // A level slab has its top at 10.5. The sphere's underside starts at 19, so there are 8.5
        // metres to sink within the three seconds.
        Object& slab = createObject("Slab", {{0, 10, 0}, fromAngles({0, 0, slope})});
        slab.layer = layer;
        slab.add<Collider>({.shape = BoxShape{{200, 1, 200}}, .trigger = trigger});
        copter->setForce(CopterPhysique::vertical, -1);
        run(3);
    }

    Ref<CopterPhysique> copter;
    Ref<Body> body;
    Ref<Object> model;
};

TEST_F(OlderFlightModel, FliesUpToItsLimitsAndComesToABobbingHover) {
    copter->setForce(CopterPhysique::forward, 1);
    copter->setForce(CopterPhysique::yaw, 1);
    copter->setGoalRotZ(1);
    run(6);
    EXPECT_NEAR(copter->vitesseX, 49, 0.1f);
    EXPECT_NEAR(dot(body->velocity(), copter->object().forward()), 8.7f, 0.1f);
    EXPECT_NEAR(model->angles().x, 14, 0.1f);

    copter->ResetForce();
    run(4);
    EXPECT_EQ(copter->vitesseX, 0);
    float fastest = 0;
    // The stick is released and vitesseX is zero, yet the body must still move: its peak speed
    // over these steps lies above 0.2 and no higher than 0.3.
    for (int step = 0; step < 300; ++step) {
        runSteps(1);
        fastest = std::max(fastest, length(body->velocity()));
    }
    EXPECT_THAT(fastest, testing::AllOf(testing::Gt(0.2f), testing::Le(0.3f)));
}

TEST_F(OlderFlightModel, LandsOnLevelGround) {
    sinkOnto(layers::ground, 0);
    EXPECT_EQ(copter->Atterissage, 1);
    EXPECT_TRUE(body->isKinematic());
}

TEST_F(OlderFlightModel, DoesNotLandOnASlope) {
    sinkOnto(layers::ground, 26);
    EXPECT_EQ(copter->Atterissage, 0);
}

TEST_F(OlderFlightModel, FallsInWater) {
    sinkOnto(layers::water, 0, true);
    // The fixture turned gravity off, so feeling it now shows that the water has changed the body.
    EXPECT_TRUE(body->feelsGravity());
    EXPECT_EQ(body->drag(), 13);
}

}  // namespace
}  // namespace game
