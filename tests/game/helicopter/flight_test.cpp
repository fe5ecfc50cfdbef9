/*
 * Checks how the helicopter flies by holding its controls, stepping simulated time and comparing
 * position, velocity, engine state and effects with expected figures. The fixture builds the
 * machine on the ground; most phases then call hoverAt, which restores a known pose at full power
 * so that earlier motion does not leak into the next measurement. The parameterised test repeats
 * one set of measurements for several top speeds. The later tests use the default tuning and add
 * the blocks or objects they need to the same scene.
 */
#include "engine/render/effects/particle_emitter.h"
#include "game/helicopter/aids/flip_helper.h"
#include "game/helicopter/aids/map_limits.h"
#include "tests/game/helicopter/helicopter_test.h"

namespace game {
namespace {

using Heli = HelicopterController;

// Only topSpeed is an input; the others are expected measurements for that speed. Rows are filled
// by position, so the order of the fields matters.
struct Figures {
    float topSpeed, climb, forward, yawRate, stoppingDistance;
};

class FlightFiguresTest : public HelicopterTest, public testing::WithParamInterface<Figures> {
protected:
    FlightFiguresTest() {
        // The base fixture has already built the helicopter with its default speed, so the new one
        // must be in place before onCreate runs again. Changed afterwards, it would leave the
        // speed cap at the old figure, as the speed cap test below shows.
        heli->FORWARD_MAXSPEED = GetParam().topSpeed;
        // As if it had been built with this speed.
        heli->onCreate();
        heli->ChangeAllMaxspeed();
    }

    // The mean over some seconds, once the control has been held for as long.
    float steady(float& control, float force, const std::function<float()>& measure) {
        constexpr int steps = 300;
        // hoverAt resets the controls, so the force is applied after it. The control is still held
        // on return, and a caller may go on from that steady flight.
        hoverAt({0, 500, 0});
        control = force;
        runSteps(steps);
        float sum = 0;
        for (int step = 0; step < steps; ++step) {
            runSteps(1);
            sum += measure();
        }
        return sum / steps;
    }
};

testing::Matcher<float> about(float figure) {
    // The margin grows with the figure: 36.9 allows about 1.85 either way. FloatNear needs a
    // margin that is not negative, so the figure must not be either, and the descent below is
    // negated before it is compared.
    return testing::FloatNear(figure, 0.05f * figure);
}

TEST_P(FlightFiguresTest, HoldWithinFivePercent) {
    const Figures& figures = GetParam();
    const float start = gameTime();
    // From rest at full lift the skids should leave the ground after about one second. The
    // five-second limit ends the wait if they never do, and the expectation then fails.
    heli->SetForceAltitude(1);
    while (heli->IsOnGround && gameTime() < start + 5) runSteps(1);
    EXPECT_THAT(gameTime() - start, about(1));

    const auto climb = [&] { return velocity().y; };
    EXPECT_THAT(steady(heli->forceAltitude, 1, climb), about(figures.climb));
    EXPECT_THAT(-steady(heli->forceAltitude, -1, climb), about(figures.climb));
    EXPECT_THAT(steady(heli->forceRight, 1, [&] { return heli->SpeedTurn; }),
                about(figures.yawRate));
    EXPECT_THAT(steady(heli->forceForward, 1, [&] { return velocity().z; }),
                about(figures.forward));

    // The forward measurement must come last: it leaves the helicopter at its steady speed with
    // the stick held, so the way covered after the release is the stopping distance.
    const float released = position().z;
    heli->SetForceForward(0);
    run(4);
    EXPECT_THAT(position().z - released, about(figures.stoppingDistance));
}

INSTANTIATE_TEST_SUITE_P(TopSpeeds, FlightFiguresTest,
                         testing::Values(Figures{15, 6.1f, 15, 0.79f, 14},
                                         Figures{39, 15.7f, 36.9f, 0.81f, 32},
                                         Figures{45, 18.2f, 42.3f, 0.81f, 36}));

using FlightTest = HelicopterTest;

TEST_F(FlightTest, TheEngineGoesThroughItsStatesFromStartToShutdown) {
    // A push of 0.2 is too weak to start the engine and 0.5 is enough, so the threshold lies
    // between them.
    heli->SetForceAltitude(0.2f);
    run(1);
    EXPECT_EQ(heli->EngineStatus, Heli::Engine_OFF);
    EXPECT_THAT(position(), isNear(worldUp * restHeight, 0.03f));

    heli->SetForceAltitude(0.5f);
    run(0.5f);
    EXPECT_EQ(heli->EngineStatus, Heli::Engine_START);
    run(3);
    EXPECT_EQ(heli->EngineStatus, Heli::Engine_MAX);
    EXPECT_TRUE(heli->PropFast->isActive() && !heli->PropSlow->isActive());
    EXPECT_TRUE(heli->SoundPale->isPlaying());
    // The ground is at height 0, and the reading is about one more than the height of the
    // helicopter's position.
    EXPECT_NEAR(heli->GroundDistance, position().y + 1, 0.3);

    heli->SetForceAltitude(-0.5f);
    run(6);
    EXPECT_TRUE(heli->IsOnGround);
    EXPECT_EQ(heli->EngineStatus, Heli::Engine_IDLEGROUND);
    EXPECT_FLOAT_EQ(heli->SoundGroundHit->volume, 0.6f);

    heli->SetForceAltitude(1);
    run(1.5f);
    // Without this flag the landing above ended in idle; with it, touching down stops the engine.
    // The 30 seconds that follow are total game time, not time since this line.
    heli->ForceStopEngine = true;
    heli->SetForceAltitude(-1);
    while (!heli->IsOnGround && gameTime() < 30) runSteps(1);
    heli->SetForceAltitude(1);
    run(1);
    EXPECT_EQ(heli->EngineStatus, Heli::Engine_STOP) << "deaf to the stick until it has run down";
    EXPECT_FALSE(heli->SoundPale->isPlaying());
}

TEST_F(FlightTest, ItLeansIntoEachMoveAndHoldsItsHeightInCruise) {
    // Heading 90 makes forward the x axis, so the distance flown shows in x. The 16 degrees are
    // the lean that goes with forward flight.
    hoverAt({0, 100, 0}, 90);
    heli->SetForceForward(1);
    run(8);
    EXPECT_NEAR(heli->object().angles().x, 16, 1.5);
    EXPECT_NEAR(position().y, 100, 5);
    EXPECT_GT(position().x, 200);

    hoverAt({0, 100, 0});
    heli->SetForceStrafe(1);
    run(5);
    // Angles run round to 360, so 345 is a roll of 15 degrees in the negative direction.
    EXPECT_NEAR(heli->object().angles().z, 345, 3) << "give or take the buffeting";
    EXPECT_NEAR(velocity().x, heli->STRAFE_MAXSPEED, 0.6);

    hoverAt({0, 100, 0});
    heli->SetForceForward(-1);
    run(5);
    EXPECT_NEAR(velocity().z, -heli->BACKWARD_MAXSPEED, 2);
}

TEST_F(FlightTest, TheSpeedCapFiresAtTheBuiltSpeedAndSetsTheCurrentOne) {
    hoverAt({0, 100, 0});
    // Changing the field alone does not move the point where the cap fires. A speed of 38 is under
    // that point and stays; 40 is over it and is cut to 15, the value the field has now.
    heli->FORWARD_MAXSPEED = 15;
    for (const auto& [given, kept] : {std::pair(38, 38), {40, 15}}) {
        heli->body().setVelocity({0, 0, given});
        runSteps(1);
        EXPECT_NEAR(velocity().z, kept, 1);
    }
}

TEST_F(FlightTest, TheShadowLiesBelowTheHelicopterAsItIsDrawn) {
    const Object& shadow = *findObject("OmbreParent");
    const ParticleEmitter& dust = *shadow.findBelow<ParticleEmitter>();
    const auto alpha = [&] { return shadow.get<MeshView>()->color().a; };
    hoverAt({0, 9, 0});
    runFrames(1);
    EXPECT_NEAR(alpha(), 0.6, 0.01);
    EXPECT_TRUE(dust.emitting);

    heli->SetForceForward(1);
    heli->SetForceAltitude(1);
    for (int frame = 0; frame < 240; ++frame) {
        runFrames(1);
        // Both sides are drawn poses, so a shadow that followed some other pose of the moving
        // machine would fail here. ASSERT stops at the first bad frame instead of reporting the
        // same fault for each later one.
        ASSERT_THAT(shadow.drawnPose().position, isNear(flat(heli->object().drawnPose().position)));
    }
    EXPECT_NEAR(alpha(), 0.3, 0.01);
    EXPECT_FALSE(dust.emitting);

    hoverAt({0, 400, 0});
    // At a height of 400 the reading is exactly 300, so it is bounded; at that distance the shadow
    // is switched off.
    EXPECT_EQ(heli->GroundDistance, 300);
    EXPECT_FALSE(shadow.isActive());
}

TEST_F(FlightTest, SprayShowsOnlyCloseOverWater) {
    // The box is 10 high and centred on 0, so the water's surface is at 5 and the spray is
    // expected 0.2 above it.
    block(layers::water, {500, 0, 0}, {100, 10, 100}, true);
    hoverAt({500, 10, 0});
    runFrames(2);
    EXPECT_THAT(findObject("WatterPlane")->position(), isNear({500, 5.2f, 1}, 0.05f));
    // The first place is over the water but too high, the second is low but over land. Each breaks
    // one condition alone.
    for (const Vec3 elsewhere : {Vec3(500, 40, 0), Vec3(0, 10, 0)}) {
        hoverAt(elsewhere);
        EXPECT_FALSE(findObject("WatterPlane"));
    }
}

TEST_F(FlightTest, TheMapsEdgeTurnsTheHelicopterBackAndShowsItsMarker) {
    // The zone is 280 wide around 1400, so its near face is at 1260. The push along negative x
    // should hold the helicopter close to that face even with the stick fully forward.
    block(layers::playerZone, {1400, 100, 0}, {280, 400, 400}, true)
        .add<RepousseLimite>({.X = -1, .force = 100});
    Object& marker = createObject("Marker");
    createObject("Limit").add<ManageLimit>(marker);
    Config::refreshObjectQuality = true;
    hoverAt({1150, 100, 0}, 90);
    EXPECT_FALSE(marker.isActive());
    heli->SetForceForward(1);
    run(15);
    EXPECT_NEAR(position().x, 1260, 8);
    EXPECT_TRUE(marker.isActive());
}

TEST_F(FlightTest, AVehicleOnItsRoofIsRightedAfterAWhile) {
    Object& car = createObject("Car");
    car.add<FlipHelper>();
    run(1);
    // A roll of 170 degrees puts the car on its roof. It must still lie there after 1.4 seconds
    // and be righted by 2.4, two metres up and with its heading of 70 kept.
    car.setAngles({0, 70, 170});
    run(1.4f);
    EXPECT_LT(car.up().y, 0);
    run(1);
    EXPECT_THAT(car.position(), isNear({0, 2, 0}));
    EXPECT_THAT(car.forward(), isNear(directionOfHeading(70)));
}

}  // namespace
}  // namespace game
