/*
 * Checks which begin, stay and end events bodies and triggers report, to which side and in which
 * step. The tests move, switch off or destroy things, run steps and compare the log of a Witness,
 * where + marks a begin and - an end, followed by the name of what was met. take() hands over the
 * log and empties it, so a check covers only what has happened since the last one; stays are
 * counted apart.
 */
#include "engine/geometry/mesh.h"
#include "tests/engine/physics/physics_test.h"

namespace engine {
namespace {

using ContactTest = PhysicsTest;
using TriggerTest = PhysicsTest;
using testing::ElementsAre;
using testing::IsEmpty;

TEST_F(ContactTest, AHitIsReportedInTheStepThatTakesTheSpeedAway) {
    box("wall", {0, 0, 12}, {100, 100, 10}).setAngles({0, 30, 0});
    // The start shifts by a centimetre each time, so that the impact falls at many different
    // moments within a step.
    for (int centimetres = 0; centimetres < 70; ++centimetres) {
        Object& crate = createObject("crate", {{0, 0, -0.01f * centimetres}});
        crate.add<Collider>({.shape = CapsuleShape{3, 10}});
        const Witness& witness = crate.add<Witness>();
        Body& body = crate.add<Body>({.mass = 1000});
        body.setVelocity({0, 0, 35});
        while (body.velocity().z > 34) runSteps(1);
        EXPECT_THAT(witness.events, testing::ElementsAre("+wall")) << centimetres;
        // The next crate starts almost in the same place and would otherwise meet this one.
        crate.setActive(false);
    }
}

TEST_F(ContactTest, EachColliderOfABodyBeginsStaysAndEnds) {
    Witness& ground = floor().add<Witness>();
    Object& root = sledge({0, 1.5f, 0}).object();
    Witness& body = root.add<Witness>();
    // The witness on the root hears of both skids, while this one hears only of its own skid's
    // contact, though the body belongs to the root.
    Witness& skid = root.findChild("skid")->add<Witness>();
    run(6);
    EXPECT_THAT(body.take(), ElementsAre("+floor", "+floor"));
    EXPECT_THAT(body.touchedWith, ElementsAre("skid", "skid"));
    EXPECT_THAT(skid.take(), ElementsAre("+floor"));
    EXPECT_THAT(ground.take(), ElementsAre("+skid", "+skid"));

    // Clears the stays counted since landing; ten steps with two skids touching then make 20.
    body.stays = 0;
    runSteps(10);
    EXPECT_EQ(body.stays, 20) << "also while it sleeps";

    root.setPosition({0, 100, 0});
    runSteps(1);
    EXPECT_THAT(body.take(), ElementsAre("-floor", "-floor"));
    EXPECT_THAT(ground.take(), ElementsAre("-skid", "-skid"));
}

TEST_F(ContactTest, TellsWhichPartTouchedTheTerrainAndWhichWayItPushes) {
    struct Gauge : Component {
        void onContactBegin(const Contact& contact) override {
            // The gauge sits on the root, so own must name the child whose collider touched.
            // Turned over by 180 degrees, the sledge lands on its cabin.
            EXPECT_EQ(contact.own.object().name(), "cabin");
            EXPECT_NEAR(contact.point.y, 5, 0.06);
            normal = contact.normal;
        }
        Vec3 normal{0};
    };
    Object& root = sledge({0, 7, 0}).object();
    root.setAngles({0, 0, 180});
    terrain([](Vec3) { return 5; });
    Gauge& gauge = root.add<Gauge>();
    run(2);
    EXPECT_THAT(gauge.normal, isNear(worldUp));
}

TEST_F(ContactTest, TheLayerMatrixAppliesToEachColliderOfABody) {
    floor().layer = 9;
    Object& root = sledge({0, 1, 0}).object();
    // With the skids on layer 3, which is kept from meeting the floor's layer 9, only the cabin
    // carries the body, and the root sinks to 0.25.
    for (Object* part : root.children()) part->layer = part->name() == "skid" ? 3 : 8;
    physics().setLayersMeet(9, 3, false);
    Witness& witness = root.add<Witness>();
    run(2);
    EXPECT_THAT(witness.touchedWith, ElementsAre("cabin"));
    EXPECT_NEAR(root.position().y, 0.25, 0.05);
}

TEST_F(ContactTest, WhatVanishesAgainstABodyHasLeft) {
    Object& ground = floor();
    Object& crate = box("crate", {0, 0.5f, 0});
    crate.add<Body>();
    Witness& witness = crate.add<Witness>();
    runSteps(2);
    ground.destroy();
    runSteps(2);
    EXPECT_THAT(witness.take(), ElementsAre("+floor", "-floor"));
}

// Upright squares facing along z, one at each distance, in a single mesh.
SharedMesh panes(float size, std::initializer_list<float> distances) {
    Mesh mesh;
    for (const float z : distances) {
        // Taken before the corners are added, so that it is the index of this pane's first one.
        const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
        for (const Vec2 corner : {Vec2(-1, -1), {1, -1}, {1, 1}, {-1, 1}})
            mesh.addVertex({{corner.x * size / 2, corner.y * size / 2, z}});
        mesh.addQuad(first, first + 1, first + 2, first + 3);
    }
    return share(mesh);
}

// A body that has long kept clear of a mesh meets it as soon as it comes near, whether the body
// moves or the mesh does. The mesh's bounds hold the body all along.
TEST_F(ContactTest, AMeshFarAwayIsMetOnceNear) {
    Object& wall = createObject("wall");
    wall.add<Collider>({.shape = MeshShape{panes(8, {-12, 12})}});
    Object& crate = box("crate", {0, 0, 0});
    Body& body = crate.add<Body>({.mass = 10, .gravity = false});
    Witness& witness = crate.add<Witness>();
    float furthest = 0;
    crate.add<EachStep>([&] { furthest = std::max(furthest, crate.position().z); });
    run(1);
    // The pane stands at 12 and the crate's half size is 0.5, so it should stop near 11.5.
    // Unhindered, 3.5 seconds at a speed of 4 would take it to 14.
    body.setVelocity({0, 0, 4});
    run(3.5f);
    EXPECT_THAT(witness.take(), ElementsAre("+wall"));
    EXPECT_LT(furthest, 11.6) << "held by the wall";

    body.setVelocity({0, 0, -2});
    run(1);
    EXPECT_THAT(witness.take(), ElementsAre("-wall"));
    body.setVelocity(Vec3(0));
    run(0.5f);
    // The pane at -12 in the wall's own space lands at the crate's position plus 0.5, right
    // against its front face.
    wall.setPosition({0, 0, crate.position().z + 0.5f + 12});
    runSteps(2);
    EXPECT_THAT(witness.take(), ElementsAre("+wall")) << "the other pane, brought to it";
}

TEST_F(ContactTest, ABodyKeptAwakeOnAMeshStaysOnIt) {
    Object& deck = createObject("deck", {.rotation = fromAngles({90, 0, 0})});
    deck.add<Collider>({.shape = MeshShape{panes(40, {0})}});
    Object& crate = box("crate", {0, 0.6f, 0});
    Body& body = crate.add<Body>({.mass = 10});
    // Setting the velocity in each step keeps the body from falling asleep. The vertical part is
    // passed through, so that gravity and the deck still decide it.
    crate.add<EachStep>([&] { body.setVelocity({0.3f, body.velocity().y, 0}); });
    run(4);
    EXPECT_NEAR(crate.position().y, 0.5, 0.02);
}

TEST_F(TriggerTest, ReportsEachColliderToBothSidesAndLetsItPass) {
    Witness& inZone = zone("zone", {0, 0, 0}, 10).add<Witness>();
    Body& body = sledge({0, 10, 0});
    Witness& onBody = body.object().add<Witness>();
    run(3);
    EXPECT_THAT(inZone.take(), ElementsAre("+skid", "+skid", "+cabin", "-skid", "-skid", "-cabin"));
    EXPECT_THAT(onBody.take(), ElementsAre("+zone", "+zone", "+zone", "-zone", "-zone", "-zone"));
    EXPECT_GT(inZone.stays, 60);
}

TEST_F(TriggerTest, MeetsOtherTriggersOfLayersThatMeetWhenItIsMoved) {
    zone("near", {50, 0, 0}, 1);
    zone("foreign", {50, 0, 1}, 1).layer = 5;
    // The corner of this zone nearest to (50, 0, 0) is (54, 0, 4), about 5.66 away: within the
    // bounds of the probe's sphere but outside its radius of 5.
    zone("corner", {54.5f, 0, 4.5f}, 1);
    physics().setLayersMeet(0, 5, false);
    Object& probe = createObject("probe");
    probe.add<Collider>({.shape = SphereShape{5}, .trigger = true});
    Witness& witness = probe.add<Witness>();
    runSteps(1);
    probe.setPosition({50, 0, 0});
    runSteps(4);
    // Of the four steps the first brings the begin and the other three a stay each.
    EXPECT_EQ(witness.stays, 3);
    probe.setPosition({-50, 0, 0});
    runSteps(1);
    EXPECT_THAT(witness.take(), ElementsAre("+near", "-near"));
}

// Triggers are searched by layer, so one that changes its layer must be found under the new one
// once it moves, and be taken out of the tree it was in whatever its layer is then.
TEST_F(TriggerTest, ATriggerMovedIntoAnotherLayerIsMetThereAndLeavesCleanly) {
    physics().setLayersMeet(0, 5, false);
    Object& stranger = zone("stranger", {0, 0, 0}, 1);
    stranger.layer = 5;
    Object& probe = zone("probe", {50, 0, 0}, 4);
    Witness& witness = probe.add<Witness>();
    runSteps(1);
    stranger.layer = 0;
    stranger.setPosition({0.5f, 0, 0});
    runSteps(1);
    probe.setPosition({0, 0, 0});
    runSteps(1);
    EXPECT_THAT(witness.take(), ElementsAre("+stranger"));

    // The layer changes again just before the end, so the removal cannot go by the current layer.
    // The probe then moves once more, which would bring out an entry left behind.
    stranger.layer = 5;
    stranger.destroy();
    runSteps(1);
    probe.setPosition({0.5f, 0, 0});
    runSteps(1);
    EXPECT_THAT(witness.take(), ElementsAre("-stranger"));
}

// A few centimetres clear of the edges, where the general test rounds a box off by its margin.
TEST_F(TriggerTest, TurnedBoxesMeetJustWhereTheyOverlap) {
    Witness& witness = zone("zone", {0, 0, 0}, 2).add<Witness>();
    Object& bar = box("bar", {0, 50, 0}, {1, 1, 4}, true);
    // The zone reaches 1 from its centre, the bar 0.5 sideways and 2 lengthwise, so unturned they
    // part at 1.5 and 3. Turned by 45 degrees, the bar's short axis decides: along it the zone's
    // edge reaches 1.414, so they part at 1.914. An offset of 2.6 comes to 1.84 along that axis
    // and 2.82 to 1.99; 1.2 on both axes comes to 1.70 and 1.42 to 2.01.
    const struct {
        Vec3 position;
        Vec3 angles;
        bool meets;
    } cases[] = {{{1.45f, 0, 0}, {0, 0, 0}, true},    {{1.55f, 0, 0}, {0, 0, 0}, false},
                 {{0, 0, 2.95f}, {0, 0, 0}, true},    {{0, 0, 3.05f}, {0, 0, 0}, false},
                 {{2.6f, 0, 0}, {0, 45, 0}, true},    {{2.82f, 0, 0}, {0, 45, 0}, false},
                 {{0, 2.6f, 0}, {45, 0, 0}, true},    {{0, 2.82f, 0}, {45, 0, 0}, false},
                 {{1.2f, 1.2f, 0}, {0, 0, 45}, true}, {{1.42f, 1.42f, 0}, {0, 0, 45}, false}};
    for (std::size_t index = 0; index < std::size(cases); ++index) {
        const auto& [position, angles, meets] = cases[index];
        bar.setPosition(position);
        bar.setAngles(angles);
        runSteps(1);
        EXPECT_EQ(witness.take(),
                  meets ? std::vector<std::string>{"+bar"} : std::vector<std::string>{})
            << "case " << index;
        // Taken away from the zone, the bar ends its meeting here and the report is thrown out, so
        // the next case starts with an empty log.
        bar.setPosition({0, 50, 0});
        runSteps(1);
        witness.take();
    }
}

TEST_F(TriggerTest, SwitchedOffItForgetsSilentlyAndLaterReportsAfresh) {
    Object& trigger = zone("zone", {0, 0, 0}, 10);
    Witness& inZone = trigger.add<Witness>();
    Object& crate = box("crate", {0, 0, 0});
    Witness& onCrate = crate.add<Witness>();
    runSteps(1);
    // No step runs between the two switches. Both sides then see a second begin with no end before
    // it.
    trigger.setActive(false);
    trigger.setActive(true);
    runSteps(1);
    EXPECT_THAT(inZone.take(), ElementsAre("+crate", "+crate"));
    EXPECT_THAT(onCrate.take(), ElementsAre("+zone", "+zone"));

    crate.destroy();
    runSteps(2);
    EXPECT_THAT(inZone.take(), ElementsAre("-crate"));
}

TEST_F(TriggerTest, AnObjectSwitchedOffGetsNothingMoreOfTheSameStep) {
    Object& star = zone("star", {0, 0, 0}, 10);
    Witness& onStar = star.add<Witness>();
    // Switched off at its first report, the star hears nothing of the skids, and the body is not
    // even told of the cabin's meeting.
    onStar.reaction = [&](Collider&) { star.setActive(false); };
    Witness& onBody = sledge({0, 0, 0}).object().add<Witness>();
    runSteps(3);
    EXPECT_THAT(onStar.take(), ElementsAre("+cabin"));
    EXPECT_THAT(onBody.take(), IsEmpty());
}

TEST_F(TriggerTest, BeginAndEndPairUpWhenTheReportSwitchesTheVisitorOff) {
    Witness& witness = zone("zone", {0, 0, 0}, 10).add<Witness>();
    // This switches off the whole sledge, so the skids never begin, but the cabin has begun and
    // must still end.
    witness.reaction = [](Collider& other) { other.body()->object().setActive(false); };
    sledge({0, 0, 0});
    runSteps(3);
    EXPECT_THAT(witness.take(), ElementsAre("+cabin", "-cabin"));
}

}  // namespace
}  // namespace engine
