/*
 * Hangs chains and ladders from moving bodies and checks that the joints neither stretch, jerk nor
 * hold on to what is gone. ChainTest moves its anchor inside the steps, so a test steers the chain
 * by changing hook and hookVelocity between runs. The hinge tests connect their joints late, while
 * the bodies are still kinematic, and release them afterwards.
 */
#include "engine/physics/joint.h"

#include "tests/engine/physics/physics_test.h"

namespace engine {
namespace {

// Four links of a metre and a load, below an anchor that follows `hook`.
class ChainTest : public PhysicsTest {
protected:
    ChainTest() {
        Ref<Body> above = anchor.add<Body>({.kinematic = true, .dampsSway = true});
        anchor.add<EachStep>([this] { anchor.setPosition(hook += hookVelocity * stepTime); });
        for (int index = 0; index < 4; ++index) {
            Object& link = createObject("link", {{0, -0.5f - index, 0}});
            Body& body =
                link.add<Body>({.mass = 2, .inertia = 1.67f, .drag = 0.1f, .angularDrag = 2});
            // The pivot is the link's upper end, half a metre above its middle; `above` then moves
            // on, so the next link hangs from this one.
            link.add<Joint>({.kind = JointKind::ball, .other = above, .pivot{0, 0.5f, 0}});
            links.push_back(&link);
            above = body;
        }
        load.add<Body>({.mass = 13, .drag = 0.1f, .angularDrag = 2});
        grip = load.add<Joint>({.other = above});
    }

    float chainLength() const {
        float total = 0;
        // Starts one step's travel ahead of the anchor. At 39 m/s that is 0.78 m, which would
        // otherwise be counted as stretch although the test allows 0.1.
        Vec3 from = anchor.position() + hookVelocity * stepTime;
        for (const Object* link : links) {
            // The exchange hands over the lower end of the link above and stores this link's own
            // for the next round, so what is added is the gap at the joint, plus the metre of the
            // link.
            total += distance(std::exchange(from, link->pose().toWorld({0, -0.5f, 0})),
                              link->pose().toWorld({0, 0.5f, 0})) +
                     1;
        }
        return total;
    }

    Vec3 hook{700, 200, -300};
    Vec3 hookVelocity{0};
    Object& anchor = createObject("anchor");
    Object& load = box("load", {0, -4.5f, 0});
    std::vector<Object*> links;
    Ref<Joint> grip;
};

TEST_F(ChainTest, HoldsItsLengthAtTopSpeedAndSettlesAfterTheStop) {
    // The parts are laid out at the origin, so this first step takes the anchor almost 800 m to
    // hook; the checks start after that jump.
    runSteps(1);
    for (int step = 0; step < 400; ++step) {
        const Vec3 wanted(step < 200 ? 39 : 0, 0, 0);
        // Changes the speed by about 1.6 m/s a step, so both the start and the stop take some 25
        // of their 200 steps.
        hookVelocity = moveToward(hookVelocity, wanted, 8 * gravity * stepTime);
        runSteps(1);
        ASSERT_LT(chainLength(), 4.1) << "step " << step;
        ASSERT_LT(load.position().y, hook.y - 1) << "flung up in step " << step;
    }
    EXPECT_THAT(load.position(), isNear(hook - 4.5f * worldUp, 0.15f));
}

TEST_F(ChainTest, ComesAlongOnATeleport) {
    runSteps(1);
    EXPECT_THAT(load.position(), isNear(hook - 4.5f * worldUp, 0.02f));
    hookVelocity = {0, 0, 10};
    run(5);
    // A jump of about 2 km within one step, checked from the first step on, so the load may not
    // trail behind and catch up.
    hook = {-900, 40, 1000};
    hookVelocity = {0, 0, 0};
    for (int step = 0; step < 50; ++step) {
        runSteps(1);
        ASSERT_THAT(load.position(), isNear(hook - 4.5f * worldUp, 0.6f));
    }
}

TEST_F(ChainTest, FollowsAfterALongRest) {
    run(20);
    hookVelocity = {0, 2, 0};
    run(2);
    EXPECT_THAT(load.position(), isNear(hook - 4.5f * worldUp, 0.1f));
}

TEST_F(ChainTest, LetsGoWhenAJointOrABodyIsDestroyed) {
    run(1);
    grip->destroy();
    run(1);
    // One second of free fall is about 4.9 m, from 4.5 below the hook to more than 9.
    EXPECT_LT(load.position().y, hook.y - 8);
    EXPECT_NEAR(links[3]->position().y, hook.y - 3.5, 0.05);
    // Takes away the body that the third link hangs from: that link's joint has to let go, while
    // the first link keeps hanging from the anchor.
    links[1]->destroy();
    run(1);
    EXPECT_NEAR(links[0]->position().y, hook.y - 0.5, 0.05);
    EXPECT_LT(links[3]->position().y, hook.y - 7);
}

using HingeTest = PhysicsTest;

TEST_F(HingeTest, SwingsOnlyAboutItsAxisOnceConnectedAndReleased) {
    Object& rung = box("rung", {0, -1, 0}, {0.5f, 2.2f, 0.1f});
    Body& body = rung.add<Body>({.kinematic = true});
    Joint& hinge = rung.add<Joint>({.kind = JointKind::hinge, .pivot{0, 1, 0}, .axis{1, 0, 0}});
    runSteps(2);
    hinge.connect(box("top", {0, 0, 0}).add<Body>({.kinematic = true}));
    body.setKinematic(false);
    body.setVelocity({2, 0, 2});
    run(0.4f);
    // The push has equal parts along x and z, but a hinge about x leaves only the swing in z. The
    // pivot lies at the world's origin, so the rung's middle stays 1 m from it.
    EXPECT_NEAR(rung.position().x, 0, 0.01);
    EXPECT_GT(rung.position().z, 0.3);
    EXPECT_NEAR(length(rung.position()), 1, 0.01);
}

// As a winch does it: each new rung is the kinematic top, and the one before it starts to hang.
TEST_F(HingeTest, ALadderPaidOutInFlightIsNotJerked) {
    constexpr float rungHeight = 0.45f;
    const Vec3 flight{0, 0, 15};
    Vec3 winch{0, 100, 0};
    float paidOut = 0;
    std::vector<Object*> rungs;
    const auto addRung = [&] {
        Object& rung = *rungs.emplace_back(&createObject("rung", {winch}));
        rung.add<Joint>({.kind = JointKind::hinge, .pivot{0, rungHeight, 0}});
        return &rung.add<Body>({.inertia = 0.675f,
                                .drag = 0.1f,
                                .angularDrag = 2,
                                .kinematic = true,
                                .dampsSway = true});
    };
    addRung();
    createObject("winch").add<EachStep>([&] {
        winch += flight * stepTime;
        // Refers to the object and not to its place in the vector, so it stays valid when addRung
        // makes the vector grow.
        Object& top = *rungs.back();
        top.setPosition(winch - worldUp * (paidOut += 0.01f));
        if (paidOut < rungHeight) return;
        paidOut = 0;
        // By now the top has sunk by about one rung height, so its pivot is at the winch, just
        // where the new rung is made; the joint closes without a gap to pull shut.
        top.get<Joint>()->connect(addRung());
        top.get<Body>()->setKinematic(false);
    });
    runSteps(50);
    while (rungs.size() < 10) {
        runSteps(1);
        ASSERT_THAT(rungs[0]->get<Body>()->velocity(), isNear(flight, 1.5f)) << rungs.size();
    }
    // The tenth rung has just been made at the winch, so the first hangs nine rung heights below
    // it.
    EXPECT_NEAR(rungs[0]->position().y, winch.y - 9 * rungHeight, 0.15);
}

}  // namespace
}  // namespace engine
