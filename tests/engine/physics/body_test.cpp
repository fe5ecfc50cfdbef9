/*
 * Runs small physical worlds for a number of steps or seconds and compares where bodies end up
 * with figures from plain mechanics. Boxes, sledges and terrain come from the helpers of
 * PhysicsTest, EachStep puts pushes and moves inside the steps, and Witness records contacts. A
 * step lasts 0.02 s, so a fast body can cover several times its own size in one, which the tests
 * of thin walls and of raised ground rely on. Where several cases share one world, the objects of
 * one are destroyed or switched off before the next.
 */
#include "engine/geometry/mesh.h"
#include "tests/engine/physics/physics_test.h"

namespace engine {
namespace {

using BodyTest = PhysicsTest;
using testing::ElementsAre;

TEST_F(BodyTest, DragLimitsTheSpeedThatAPushGives) {
    Object& object = createObject("probe", {.rotation = fromHeading(90)});
    Body& body = object.add<Body>({.mass = 50, .drag = 2});
    object.add<EachStep>([&] { body.accelerate({0, 0, 20}, Axes::own); });
    run(6);
    // A step adds the acceleration and then takes off the drag: v = (v + a * stepTime) * (1 - 2 *
    // stepTime). That no longer changes at v = a * (1 - 2 * stepTime) / 2, here 9.6 for the push
    // of 20. Heading 90 turns the body's own forward to world +x. After six seconds only about
    // e^-12 of the gap is left.
    EXPECT_THAT(body.velocity(), isNear(Vec3(20, -gravity, 0) * (1 - 2 * stepTime) / 2.0f));
}

TEST_F(BodyTest, ImpulsesActAtOnceAndSpinIsCapped) {
    Body& body = sledge({0, 0, 0});
    body.applyImpulse({0, 5000, 0});
    body.applyAngularImpulse({0, 3000, 0});
    // The sledge has a mass of 1000 and an inertia of 3000, so the impulses give 5000 / 1000 = 5
    // and 3000 / 3000 = 1, before any step has run.
    EXPECT_THAT(body.velocity(), isNear({0, 5, 0}));
    EXPECT_THAT(body.spin(), isNear({0, 1, 0}));
    runSteps(5);
    EXPECT_NEAR(body.object().heading(), 5, 1) << "positive spin turns to the right";

    // Without a cap this would add 3e5 / 3000 = 100 about each of two axes.
    body.applyAngularImpulse({3e5f, 0, 3e5f}, Axes::own);
    runSteps(1);
    EXPECT_NEAR(length(body.spin()), 7, 0.01);

    body.lockTilt(true);
    // The torque comes after the lock, so the lock must hold back new tilting as well as end the
    // old.
    body.applyTorque({9e4f, 0, 9e4f});
    runSteps(1);
    EXPECT_THAT(flat(body.spin()), isNear(Vec3(0)));
}

// As the heaps' logs are when a rocket blows them apart.
TEST_F(BodyTest, ALogThrownSpinningAboutItsLengthAndTheVerticalWhirlsRoundLevel) {
    // The run without the flag is the control: it has to tip the log far up, or the level run
    // would prove nothing.
    for (const bool tumbles : {false, true}) {
        SCOPED_TRACE(tumbles);
        Object& log = box("log", {0, 0, 0}, {12, 1.3f, 1.3f});
        Body& body =
            log.add<Body>({.mass = 200, .angularDrag = 0.6f, .gravity = false, .tumbles = tumbles});
        body.changeSpin({10, 10, 0}, Axes::own);
        float steepest = 0;
        for (int step = 0; step < 150; ++step) {
            runSteps(1);
            // The log's length lies along its own x, so right().y is the sine of its slope: 0.2 is
            // about 12 degrees and 0.9 about 64.
            steepest = std::max(steepest, std::abs(log.right().y));
        }
        if (tumbles)
            EXPECT_LT(steepest, 0.2f);
        else
            EXPECT_GT(steepest, 0.9f) << "the trial itself no longer shows the fault";
        log.destroy();
        runSteps(1);
    }
}

TEST_F(BodyTest, SettingTheObjectPlacesEvenABodyWithoutColliders) {
    Object& object = createObject("link");
    object.add<Body>({.gravity = false}).setVelocity({1, 0, 0});
    runSteps(3);
    object.setPosition({0, 50, 0});
    runSteps(1);
    // The new place replaces the three steps already travelled but leaves the velocity alone, so x
    // is one step's way and not four.
    EXPECT_THAT(object.position(), isNear({stepTime, 50, 0}));
}

TEST_F(BodyTest, AKinematicBodyStaysPutUntilReleasedAndCarriesWhatRestsOnIt) {
    Object& deck = box("deck", {0, 10, 0}, {10, 1, 10});
    Body& body = deck.add<Body>({.kinematic = true});
    Object& crate = box("crate", {0, 11, 0});
    crate.add<Body>();
    run(3);
    auto& drive = deck.add<EachStep>([&] { deck.moveBy({3 * stepTime, 0, 0}); });
    run(4);
    // The deck has gone 3 m/s * 4 s = 12 m; the crate lags a little because friction first has to
    // bring it up to speed.
    EXPECT_THAT(crate.position(), isNear({11.7f, 11, 0}, 0.25f));

    drive.setEnabled(false);
    body.setKinematic(false);
    run(1);
    // Once released, the deck keeps the 3 m/s that its moves amounted to: from 12 to 15 in a
    // second, while it falls about 5 m from 10.
    EXPECT_THAT(deck.position(), isNear({15, 5, 0}, 0.3f));
}

TEST_F(BodyTest, ASleepingBodyFallsWhenItsSupportGoes) {
    Object& shelf = box("shelf", {0, 0, 0});
    Object& crate = box("crate", {0, 1, 0});
    crate.add<Body>();
    run(5);
    EXPECT_NEAR(crate.position().y, 1, 0.01);
    // The crate has lain still for seconds, so losing its support has to wake it.
    shelf.destroy();
    run(1);
    EXPECT_LT(crate.position().y, -3);
}

TEST_F(BodyTest, ExtraGravityPullsHarderAndStillLetsABodyAtRestSleep) {
    floor();
    Body& plain = box("plain", {0, 20, 0}).add<Body>();
    Body& heavy = box("heavy", {5, 20, 0}).add<Body>({.extraGravity = 8});
    run(1);
    EXPECT_NEAR(heavy.velocity().y - plain.velocity().y, -8, 0.05);
    run(5);
    EXPECT_NEAR(heavy.object().position().y, 0.5f, 0.02);
    // The added pull acts all the time and must not count as a disturbance that keeps the body
    // awake.
    EXPECT_TRUE(heavy.isAsleep());
}

// A box, a ball or a capsule that only comes near the ground, tilted or not, on ground that is
// moved, turned, stretched or off its centre, must still land on it, not in it.
TEST_F(BodyTest, BodiesLandOnGroundWhereverItLies) {
    struct Ground {
        Pose pose;
        Vec3 centre{0};
    };
    const Ground grounds[] = {
        {},
        {.pose = {.position = {40, -7, 25}}},
        {.pose = {.rotation = fromHeading(30)}},
        {.pose = {.scale = {2, 0.5f, 3}}},
        {.pose = {.position = {-12, 3, 8}, .rotation = fromHeading(-75), .scale = {1.5f, 2, 1}},
         .centre = {5, 2, -3}},
    };
    const Shape shapes[] = {BoxShape{{1, 1, 2}}, SphereShape{}, CapsuleShape{}};
    auto field = std::make_shared<HeightField>(64, 200);
    for (int row = 0; row < field->pointsPerSide(); ++row) {
        for (int column = 0; column < field->pointsPerSide(); ++column) {
            const Vec3 point = field->pointAt(column, row);
            field->set(column, row, 0.08f * point.x + 0.4f * std::sin(0.3f * point.z));
        }
    }
    for (const Ground& ground : grounds) {
        Object& land = createObject("land", ground.pose);
        land.add<Collider>({.shape = HeightFieldShape{field}, .centre = ground.centre});
        const auto heightAt = [&](Vec3 point) {
            // Reads the field in the ground's own space and brings the height back to the world.
            // With a scale of {2, 0.5, 3}, world x = 30 is looked up at 15 and the height found is
            // halved. Straight up stays straight up because the grounds are turned by heading
            // alone.
            const Vec3 own = ground.pose.toOwn(point) - ground.centre;
            const Vec3 surface = atHeight(onMap(own), field->heightAt(onMap(own)));
            return ground.pose.toWorld(surface + ground.centre).y;
        };
        for (const Vec3 away : {Vec3(30, 0, -20), Vec3(-25, 0, 35), Vec3(10, 0, 40)}) {
            for (const float tilt : {0.0f, 35.0f}) {
                for (const Shape& shape : shapes) {
                    const Vec3 spot = ground.pose.position + away;
                    Object& crate =
                        createObject("crate", {.rotation = fromAngles({tilt, 20, tilt})});
                    crate.setPosition(atHeight(onMap(spot), heightAt(spot) + 2));
                    crate.add<Collider>({.shape = shape});
                    crate.add<Body>({.mass = 20});
                    run(3);
                    SCOPED_TRACE(testing::PrintToString(ground.pose.position) + " " +
                                 testing::PrintToString(away) + " tilt " + std::to_string(tilt) +
                                 " shape " + std::to_string(shape.index()));
                    // Each shape rests with its centre half a metre to a metre up.
                    const float above = crate.position().y - heightAt(crate.position());
                    EXPECT_GT(above, 0.4f);
                    EXPECT_LT(above, 1.2f);
                    crate.destroy();
                }
            }
        }
        land.destroy();
    }
}

// The ground meets a box with more than its corners: where one of its points pokes up under a
// wide plank, the plank lies on it, tipped over onto one edge, and not through it.
TEST_F(BodyTest, APlankLiesOnAPointOfTheGroundThatPokesUpUnderIt) {
    auto field = std::make_shared<HeightField>(64, 200);
    const int peak = 40;
    field->set(peak, peak, 1);
    createObject("land").add<Collider>({.shape = HeightFieldShape{field}});
    const Vec3 top = field->pointAt(peak, peak);
    for (const float heading : {0.0f, 30.0f}) {
        Object& plank = createObject("plank", {.rotation = fromHeading(heading)});
        // The shift of 0.4 and -0.3 keeps the peak away from the plank's middle, so that it tips
        // instead of balancing.
        plank.setPosition(top + Vec3(0.4f, 1, -0.3f));
        plank.add<Collider>({.shape = BoxShape{{5, 0.4f, 5}}});
        plank.add<Body>({.mass = 50});
        run(4);
        SCOPED_TRACE(heading);
        const Vec3 own = plank.pose().toOwn(top);
        // The plank's underside is at -0.2 in its own space, which leaves the point 0.05 to sink
        // in. Lying flat on the ground the plank's centre would be at 0.2, hence the 0.4 below.
        EXPECT_LT(own.y, -0.15f) << "the point stays under the plank";
        EXPECT_GT(plank.position().y, 0.4f) << "the plank lies tipped on the point";
        plank.destroy();
    }
}

TEST_F(BodyTest, ThinSkidsNeverEndUpUnderTheGround) {
    const auto field = terrain([](Vec3 point) { return 20 + 0.05f * point.x; });
    for (int attempt = 0; attempt < 40; ++attempt) {
        // Place and height shift a little with each attempt, so that the skids meet the triangles
        // and the ends of steps at different moments.
        const Vec2 spot(900 + 3.7f * attempt, -700);
        Body& body = sledge(atHeight(spot, field->heightAt(spot) + 2 + 0.013f * attempt));
        body.lockTilt(true);
        // The speeds go round 8, 20, 32 and 44 m/s; the last covers 0.88 m in a step, over four
        // times the thickness of a skid.
        body.setVelocity({0, -8.0f - attempt % 4 * 12, 0});
        run(2);
        const Vec3 rest = body.object().position();
        // The locked sledge stays level and so rests on its uphill skid. That skid's outer edge is
        // 1.1 m aside, where the slope is 0.055 m higher, and its bottom is 0.9 m below the pivot:
        // 0.955 in all.
        EXPECT_NEAR(rest.y - field->heightAt(onMap(rest)), 0.95, 0.03) << "attempt " << attempt;
        body.object().destroy();
    }
}

// Leaps of 10 m, across ground that rises above the box's way between the ends of each leap: a
// ridge between the box's corners' ways, whose points it passes between, and a point between the
// corners of a wide plate, which ends the leap with that point under it.
TEST_F(BodyTest, AFastBoxIsStoppedByTheGroundThatItLeapsAcross) {
    struct Leap {
        std::function<void(HeightField&)> raise;
        Vec3 start;
        Vec3 size;
        // A limit for the middle of the box, not its front: for the plate 8 m long, -4 puts the
        // front edge at the raised point at x = 0.
        float stopsBefore;
    };
    const Leap leaps[] = {
        {.raise =
             [](HeightField& field) {
                 for (int row = 0; row < field.pointsPerSide(); ++row) field.set(32, row, 3);
             },
         .start = {-5, 1, 1.5f},
         .size = {1, 0.2f, 1},
         .stopsBefore = 0},
        {.raise = [](HeightField& field) { field.set(32, 32, 3); },
         .start = {-9, 1, 0},
         .size = {8, 0.2f, 8},
         .stopsBefore = -4},
    };
    for (const Leap& leap : leaps) {
        auto field = std::make_shared<HeightField>(64, 200);  // x = 0 and z = 0 at point 32
        leap.raise(*field);
        Object& land = createObject("land");
        land.add<Collider>({.shape = HeightFieldShape{field}});
        Object& plate = box("plate", leap.start, leap.size);
        plate.add<Body>({.mass = 10, .gravity = false}).setVelocity({500, 0, 0});
        runSteps(3);
        EXPECT_LT(plate.position().x, leap.stopsBefore) << leap.size.x;
        plate.destroy();
        land.destroy();
        runSteps(1);
    }
}

// A floor, whose bounds hold the plate's, and a wall: one mesh, as a town's are, which was found
// clear of the plate all along its first leap, and not of its second, through the wall.
TEST_F(BodyTest, AFastBoxIsStoppedByAWallOfAMeshThatItWaitedFarFrom) {
    Mesh mesh;
    const auto quad = [&](std::array<Vec3, 4> corners) {
        std::array<std::uint32_t, 4> at{};
        for (int corner = 0; corner < 4; ++corner) at[corner] = mesh.addVertex({corners[corner]});
        mesh.addQuad(at[0], at[1], at[2], at[3]);
    };
    quad({{{-40, 0, -40}, {-40, 0, 40}, {40, 0, 40}, {40, 0, -40}}});
    quad({{{0, 0, -5}, {0, 5, -5}, {0, 5, 5}, {0, 0, 5}}});
    createObject("town").add<Collider>({.shape = MeshShape{share(mesh)}});
    Object& plate = box("plate", {-17, 2, 0}, {2, 0.2f, 2});
    Body& body = plate.add<Body>({.mass = 10, .gravity = false});
    // The second at rest comes before the speed on purpose. The first leap then goes from -17 to
    // -7, with the front edge still 6 m short of the wall, and the second would end at 3, beyond
    // it.
    run(1);
    body.setVelocity({500, 0, 0});
    runSteps(3);
    EXPECT_LT(plate.position().x, 0);
}

TEST_F(BodyTest, SkidsSlideOverTheSeamsOfFlatGround) {
    terrain([](Vec3) { return 5; });
    // 5.9 puts the bottoms of the skids exactly on the ground at 5, so there is no drop to count
    // as roughness.
    Body& body = sledge({3, 5.9f, 2});
    body.setVelocity({12, 0, 25});
    float roughest = 0;
    body.object().add<EachStep>(
        [&] { roughest = std::max(roughest, std::abs(body.velocity().y)); });
    run(6);
    // The way to a stop under friction, v^2 / (2 * 0.6 * gravity): 769 / 11.8 is about 65 m,
    // across several of the terrain's points. The check measures from the origin, so the start at
    // (3, 2) adds some 3 m, within the tenth allowed.
    const float slide = lengthSquared({12, 0, 25}) / (2 * 0.6f * gravity);
    EXPECT_NEAR(length(flat(body.object().position())), slide, 0.1 * slide);
    EXPECT_LT(roughest, 0.5);
}

TEST_F(BodyTest, SkidsRestStillOnASlope) {
    // The tangent of 25 degrees is 0.47, below the skids' friction of 0.6, so friction can hold
    // the sledge.
    terrain([](Vec3 point) { return point.z * std::tan(toRadians(25)); });
    Body& body = sledge({0, 1, 0});
    body.object().setAngles({-25, 0, 0});
    body.object().add<EachStep>([&] { body.accelerate({0, -1, 0}); });
    run(2);
    const Vec3 settled = body.object().position();
    run(10);
    EXPECT_THAT(body.object().position(), isNear(settled, 0.05f));
}

TEST_F(BodyTest, ARocketMissesNeitherAThinWallNorAThinTrigger) {
    box("wall", {0, 0, 40}, {3, 3, 0.1f});
    box("hoop", {0, 0, 20}, {3, 3, 0.1f}, true);
    box("behind", {0, 0, 40.8f}, {3, 3, 0.1f}, true);
    for (int attempt = 0; attempt < 20; ++attempt) {
        // At 90 m/s a step covers 1.8 m, and twenty starts 0.09 m apart divide that length evenly.
        // The thin boxes are thus met at many different points within a step.
        Object& rocket = createObject("rocket", {{0, 0, 0.09f * attempt}});
        rocket.add<Collider>({.shape = SphereShape{0.2f}});
        rocket.add<Body>({.gravity = false}).setVelocity({0, 0, 90});
        Witness& witness = rocket.add<Witness>();
        run(0.6f);
        // Cuts off what follows the first hit on the wall; if fewer events came, the empty strings
        // added here make the comparison fail.
        witness.events.resize(3);
        EXPECT_THAT(witness.events, ElementsAre("+hoop", "-hoop", "+wall"));
        EXPECT_LT(rocket.position().z, 40);
        rocket.setActive(false);
    }
}

}  // namespace
}  // namespace engine
