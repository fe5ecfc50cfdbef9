/*
 * Runs small decoration components for a set time and compares the result with values worked out
 * by hand. Most of them move or turn their own object, while BeginKine waits for a collision and
 * ColorBox is reached through a static call. The expected numbers depend on the simulated seconds,
 * so changing a run length means working them out again.
 */
#include "game/world/decoration/clean_up.h"
#include "game/world/decoration/colours.h"
#include "game/world/decoration/movers.h"
#include "game/world/decoration/texture_animators.h"
#include "tests/support/engine_test.h"

namespace game {
namespace {

using Decoration = EngineTest;

TEST_F(Decoration, ASwingStaysCentredOnItsFirstHeadingAndKeepsItsTilt) {
    Object& sign = createObject("Sign", {.rotation = fromAngles({20, 100, 10})});
    Object& beam = createObject("Pivot", {.rotation = fromAngles({0, 70, 90})})
                       .addChild("Beam", {.rotation = fromAngles({0, 30, 0})});
    for (Object* swinging : {&sign, &beam}) swinging->add<SinRotate>();
    // The swing is 45 degrees times the sine of the time. At a quarter period the sign stands at
    // 100 + 45 = 145, and at three quarters at 100 - 45 = 55. The beam swings about its local 30
    // and ends at -15, which reads as 345.
    run(pi / 2);
    EXPECT_THAT(sign.angles(), isNear({20, 145, 10}, 0.1f));
    EXPECT_THAT(anglesOf(beam.localRotation()), isNear({0, 75, 0}, 0.1f));
    run(pi);
    EXPECT_THAT(sign.angles(), isNear({20, 55, 10}, 0.1f));
    EXPECT_THAT(anglesOf(beam.localRotation()), isNear({0, 345, 0}, 0.1f));
}

TEST_F(Decoration, WheelsAndTurntablesTurnAboutTheirOwnAxesAtTheirRates) {
    Object& mill = createObject("Mill", {.rotation = fromHeading(90)});
    mill.add<Muehlenrad>();
    Object& fan = createObject("Fan");
    fan.add<RotateY>();
    Object& turntable = createObject("Turntable");
    turntable.add<RotateObjectAround>();
    // Half a second gives 5 degrees at 10 a second for the mill, and -7.5, read as 352.5, at -15 a
    // second for the turntable.
    run(0.5f);
    EXPECT_THAT(mill.angles(), isNear({0, 90, 5}, 0.1f));
    EXPECT_THAT(fan.angles(), isNear({0, 250, 0}, 0.5f)) << "500 a second, whatever it was given";
    EXPECT_THAT(turntable.angles(), isNear({0, 352.5f, 0}, 0.1f)) << "left alone, it idles back";
}

TEST_F(Decoration, SkippedFramesSlowATextureAndLeaveTheSharedMaterialAlone) {
    const SharedMaterial shared = makeMaterial({.offset = {0.5f, 0.5f}});
    Object& falls = createObject("Falls");
    const MeshView& view = falls.add<MeshView>(share(Mesh{}), shared);
    auto& cascade = falls.add<TextureAnimatorCascade>();
    cascade.Speed = {0.9f, 5};
    cascade.frameSkip = 3;
    run(1);
    EXPECT_EQ(view.material()->offset.x, 0);
    // The first speed drives the vertical offset, and skipping divides it: 0.9 / 3 gives 0.3 after
    // one second. After 3.5 seconds it would be 1.05, which wraps to 0.05.
    EXPECT_NEAR(view.material()->offset.y, 0.3f, 0.001f);
    EXPECT_EQ(shared->offset, Vec2(0));
    run(2.5f);
    EXPECT_LT(view.material()->offset.y, 0.1f);
}

TEST_F(Decoration, OnlyThePlayerKnocksAKinematicPropLoose) {
    for (const int layer : {layers::traffic, layers::player}) {
        // Spaces the two rounds apart so that their props cannot touch.
        const Vec3 spot(layer * 10, 0, 0);
        Object &prop = createObject("Prop", {spot}),
               &falling = createObject("Falling", {spot + Vec3(0, 1.2f, 0)});
        falling.layer = layer;
        for (Object* object : {&prop, &falling}) object->add<Collider>({.shape = BoxShape{}});
        const Body& body = prop.add<Body>({.kinematic = true});
        prop.add<BeginKine>();
        falling.add<Body>({.mass = 1});
        run(0.5f);
        EXPECT_EQ(body.isKinematic(), layer != layers::player);
    }
}

}  // namespace

TEST_F(Decoration, ColoursAreNotedFromAPictureAndSetOnTheLastBoxesMaterials) {
    Object& badge = createObject("Badge");
    auto& noted = badge.add<clr>();
    noted.img = badge.add<PictureWidget>(PictureDefinition{});
    noted.img->color = Color{0.25f, 0.5f, 0.75f, 1};
    run(0.1f);
    EXPECT_THAT(noted.clrs, testing::ElementsAre(0.25f, 0.5f, 0.75f, 1));

    const SharedMaterial older = makeMaterial({}), first = makeMaterial({}),
                         second = makeMaterial({});
    for (const std::vector<SharedMaterial>& materials : {std::vector{older}, {first, second}}) {
        Object& box = createObject("Box");
        // The box must have its materials before it becomes active. The one activated last is the
        // one SetColors paints, so the order of the list matters.
        box.setActive(false);
        box.add<ColorBox>().mt = materials;
        box.setActive(true);
    }
    ColorBox::SetColors(colors::red);
    EXPECT_EQ(first->color, colors::red);
    EXPECT_EQ(second->color, colors::red);
    EXPECT_NE(older->color, colors::red);
}

}  // namespace game
