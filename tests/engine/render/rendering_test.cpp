/*
 * Builds small scenes, draws them with the real renderer and compares single pixels, or the counts
 * of triangles and draw calls, with what geometry and blending predict. Most tests ask for the
 * colour at a point in the world; each such question draws a fresh frame, so a scene can be
 * changed between two of them. The fixture supplies the camera, and the squares placed before it
 * use colours that are easily told apart.
 */
#include "engine/render/camera.h"
#include "engine/render/effects/lens_flare.h"
#include "engine/render/effects/particle_emitter.h"
#include "engine/render/light.h"
#include "engine/render/mesh_view.h"
#include "engine/render/sky.h"
#include "engine/render/terrain/terrain.h"
#include "tests/support/drawing_test.h"

using namespace engine;
using testing::Not;

namespace {

constexpr Color grey{0.5f, 0.5f, 0.5f};
const Vec3 ahead{0, 0, 10};

// Two metres square, and clockwise as seen from -z.
Mesh square() {
    Mesh mesh;
    // The uv of 0, 0 goes to x = -1, y = 1, so a picture's top left corner lies at the square's,
    // and v runs downwards.
    for (const Vec2 uv : {Vec2{0, 0}, {1, 0}, {1, 1}, {0, 1}})
        mesh.addVertex({{uv.x * 2 - 1, 1 - uv.y * 2, 0}, -worldForward, uv});
    mesh.addQuad(0, 1, 2, 3);
    return mesh;
}

Material unlit(Color color, Blending blending = Blending::opaque) {
    return {.shading = Shading::unlit, .blending = blending, .color = color};
}

// Red and green above, blue and nothing below.
Image quarters() {
    Image image(2, 2);
    image.set(0, 0, colors::red);
    image.set(1, 0, colors::green);
    image.set(0, 1, colors::blue);
    return image;
}

// Of those that differ by more than a tenth in a channel.
int differingPixels(const Image& a, const Image& b) {
    int count = 0;
    // The second picture is read over the whole size of the first, so it must not be smaller.
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const Vec3 difference = abs(rgbOf(a.at(x, y)) - rgbOf(b.at(x, y)));
            // The largest difference decides, so a pixel counts once however many of its channels
            // differ.
            count += std::max({difference.r, difference.g, difference.b}) > 0.1f;
        }
    return count;
}

// A camera at the origin looks along +z at black.
class Rendering : public DrawingTest {
protected:
    Rendering() { camera.object().tag = mainCameraTag; }

    static MeshView& addSquare(const Pose& pose, Material material) {
        return createObject("Square", pose).add<MeshView>(share(square()), makeMaterial(material));
    }

    // A blue sky over grey fog on layer 5, behind the world's camera, which keeps to layer 0.
    void addSkyCamera() {
        atmosphere() = {.skyColor = colors::blue, .fogColor = grey};
        Object& sky = createObject("Sky", {.scale = Vec3(2)});
        sky.layer = 5;
        sky.add<MeshView>(skyShell(), makeMaterial({.shading = Shading::sky}));
        sky.add<Camera>({.depth = -1, .clearing = Clearing::solidColor, .layers = maskOf(5)});
        // The sky camera's depth of -1 has it draw first. Clearing only the depth keeps its
        // colours, and lets the world's things appear in front however near the sky was drawn.
        camera.clearing = Clearing::depthOnly;
        camera.layers = maskOf(0);
    }

    // Draws the whole scene again on each call, then reads the pixel on which the camera sees the
    // point.
    Color seenAt(Vec3 point) { return colorAt(shoot(), camera, point); }

    // A member, so it exists before the constructor's body tags its object.
    Camera& camera = createObject("Camera").add<Camera>({.clearing = Clearing::solidColor});
};

TEST_F(Rendering, PlusXIsOnTheRightAndPlusYAtTheTop) {
    addSquare({{5, 0, 10}}, unlit(colors::red));
    addSquare({{0, 4, 10}}, unlit(colors::green));

    // At ten metres one metre covers about 62 pixels: x = 5 lies some 310 to the right of the
    // middle at 640. Rows count downwards, so y = 4 is found at 110, above the middle row of 360.
    // The mirrored places must be empty.
    const Image picture = shoot();
    EXPECT_THAT(picture.at(950, 360), looksLike(colors::red));
    EXPECT_THAT(picture.at(330, 360), looksLike(colors::black));
    EXPECT_THAT(picture.at(640, 110), looksLike(colors::green));
    EXPECT_THAT(picture.at(640, 610), looksLike(colors::black));
}

TEST_F(Rendering, OnlyFrontsShowEvenWhenMirrored) {
    MeshView& view = addSquare({ahead}, unlit(colors::red));
    EXPECT_THAT(seenAt(ahead), looksLike(colors::red));
    // A negative scale reverses the winding on the screen, so culling must be reversed with it or
    // the front would vanish.
    view.object().setLocalScale({-1, 1, 1});
    EXPECT_THAT(seenAt(ahead), looksLike(colors::red));
    // The half turn shows the back, which is culled until the material is made two-sided.
    view.object().setAngles({0, 180, 0});
    EXPECT_THAT(seenAt(ahead), looksLike(colors::black));
    view.ownMaterial().twoSided = true;
    EXPECT_THAT(seenAt(ahead), looksLike(colors::red));
}

TEST_F(Rendering, TexturesStandUprightAndFollowOffsetsAndEdits) {
    // Without smoothing each quarter keeps its pure colour right up to its edge.
    const SharedTexture texture = share(quarters(), {.smooth = false});
    MeshView& view = addSquare(
        {ahead}, {.shading = Shading::unlit, .blending = Blending::cutOut, .texture = texture});
    camera.background = grey;
    const Vec3 topLeft = ahead + Vec3(-0.5f, 0.5f, 0), bottomRight = ahead + Vec3(0.5f, -0.5f, 0);

    EXPECT_THAT(seenAt(topLeft), looksLike(colors::red));
    // The fourth quarter is empty and cut out, so the background shows; grey tells it from
    // something drawn black.
    EXPECT_THAT(seenAt(bottomRight), looksLike(grey));
    // The point lies at u = 0.25; half a picture further is 0.75, in the green column.
    view.ownMaterial().offset = {0.5f, 0};
    EXPECT_THAT(seenAt(topLeft), looksLike(colors::green));
    // The texture has been drawn already, so the edit must reach the renderer's copy as well.
    texture->edit().set(1, 0, colors::white);
    EXPECT_THAT(seenAt(topLeft), looksLike(colors::white));
}

TEST_F(Rendering, TransparentThingsBlendFromFarToNear) {
    // Added from near to far, so that the order of adding cannot give the right blend by chance.
    addSquare({{0, 0, 8}}, unlit(colors::red.withAlpha(0.5f), Blending::alpha));
    // The material is opaque; the opacity of the view alone makes this one blend.
    addSquare({{0, 0, 9}}, unlit(colors::green)).opacity = 0.5f;
    addSquare({{0, 0, 10}}, unlit(colors::blue));
    // Blue under half green gives (0, 0.5, 0.5), and half red over that gives (0.5, 0.25, 0.25).
    // The other way round, red would keep only a quarter.
    EXPECT_THAT(seenAt(ahead), looksLike({0.5f, 0.25f, 0.25f}));
    // Additive blending takes nothing from what lies behind, so only green grows, by 0.5.
    addSquare({{0, 0, 7}}, unlit(colors::green.withAlpha(0.5f), Blending::additive));
    EXPECT_THAT(seenAt(ahead), looksLike({0.5f, 0.75f, 0.25f}));
}

TEST_F(Rendering, DepthBiasLiftsARoadOutOfTheGround) {
    const Quat level = fromAngles({90, 0, 0});
    addSquare({{0, -10, 100}, level, Vec3(50)}, unlit(colors::green));
    // The road lies 0.1 below the ground, so it stays hidden until the bias draws it nearer.
    MeshView& road = addSquare({{0, -10.1f, 100}, level, Vec3(40)}, unlit(grey));
    EXPECT_THAT(seenAt({0, -10, 100}), looksLike(colors::green));
    road.ownMaterial().depthBias = 2;
    EXPECT_THAT(seenAt({0, -10, 100}), looksLike(grey));
}

TEST_F(Rendering, SunSpotAndFog) {
    atmosphere() = {.ambient = colors::black, .fogColor = colors::blue};
    addSquare({.position = ahead, .scale = Vec3(5)}, {});
    Light& sun = createObject("Sun").add<Light>({.color = colors::red, .intensity = 1});
    // Light falling at 60 degrees meets the upright square with a cosine of 0.5, which halves the
    // red.
    sun.object().setAngles({60, 0, 0});
    EXPECT_THAT(seenAt(ahead), looksLike({0.5f, 0, 0}));

    sun.setEnabled(false);
    Light& spot = createObject("Spot").add<Light>(
        {.kind = LightKind::spot, .color = colors::green, .intensity = 1, .coneAngle = 20});
    // This point is atan(2 / 10), about 11.3 degrees, off the axis, while a cone of 20 degrees
    // reaches 10 to each side.
    const Vec3 outsideTheCone = ahead + Vec3(2, 0, 0);
    EXPECT_THAT(seenAt(ahead), looksLike(colors::green));
    EXPECT_THAT(seenAt(outsideTheCone), looksLike(colors::black));

    // At this density the way to the point takes the fog's exponent to -1. The surface there is
    // unlit and black, so what is seen is the fog's own share, about 0.63 of blue.
    atmosphere().fogDensity = 1 / length(outsideTheCone);
    EXPECT_THAT(seenAt(outsideTheCone), looksLike({0, 0, 1 - std::exp(-1.0f)}));

    // The shaders take the spot's place from the eye's, and it lights what lies within its range
    // of it, though further from the eye.
    atmosphere().fogDensity = 0;
    // Moved two metres aside, the spot has the outer point on its axis and the middle outside its
    // cone.
    spot.object().setPosition(outsideTheCone - ahead);
    EXPECT_THAT(seenAt(outsideTheCone), looksLike(colors::green));
    EXPECT_THAT(seenAt(ahead), looksLike(colors::black));
    constexpr float halfWay = 5;
    // The spot ends up 5 from the point, within its range of 8, though the eye is over 10 away.
    // The light left is 1 - (5 / 8)², about 0.61.
    spot.range = 8;
    spot.object().moveBy({0, 0, halfWay});
    EXPECT_THAT(seenAt(outsideTheCone),
                looksLike({0, 1 - engine::square(halfWay / spot.range), 0}));
}

TEST_F(Rendering, CamerasStackByDepthAndKeepToTheirLayers) {
    addSquare({ahead}, unlit(colors::red));
    // Two metres from the eye, this square covers five metres to each side at the distance of the
    // red one, so it fills the point beside that as well.
    addSquare({.position = {0, 0, 2}}, unlit(colors::green)).object().layer = 5;
    createObject("Backdrop").add<Camera>({.depth = -1, .layers = maskOf(5)});
    camera.layers = maskOf(0);
    const Vec3 beside = ahead + Vec3(2, 0, 0);

    EXPECT_THAT(seenAt(beside), looksLike(colors::black));
    // The green square is nearer than the red, yet red shows in the middle: the upper camera
    // starts with a cleared depth. Beside it the lower camera's green remains, as neither way of
    // clearing paints over it here.
    for (const Clearing clearing : {Clearing::depthOnly, Clearing::sky}) {
        camera.clearing = clearing;
        EXPECT_THAT(seenAt(ahead), looksLike(colors::red));
        EXPECT_THAT(seenAt(beside), looksLike(colors::green));
    }
}

TEST_F(Rendering, TheSkyOfASkyCameraShowsBehindTheWorld) {
    addSkyCamera();
    // It stands far beyond the sky's shell, and would be hidden if the depth of the sky camera's
    // drawing were kept.
    addSquare({.position = {0, 0, 900}, .scale = Vec3(20)}, unlit(colors::red));

    EXPECT_THAT(seenAt(ahead), looksLike(colors::red));
    EXPECT_THAT(seenAt({0, -5, 10}), looksLike(grey));
    EXPECT_THAT(seenAt({0, 5.5f, 10}), looksLike(colors::blue, 0.1f));
}

// The sky camera's star lies straight ahead, with a far red wall over its right edge and a veil of
// the world's own over its middle, farther than the star is from the sky camera. The star is one
// part of its mesh, and the part before it is out of sight.
TEST_F(Rendering, StarsOfASkyCameraShineBehindTheWorldAndUnderItsVeils) {
    addSkyCamera();
    Mesh stars = square();
    stars.add(square(), Pose{.position = {-50, 0, 0}});
    stars.sortIntoParts(10);
    Object& star = createObject("Stars", {.position = {0, 0, 20}, .scale = Vec3(4)});
    star.layer = 5;
    star.add<MeshView>(share(stars), makeMaterial(unlit(colors::white, Blending::alpha)));
    // Seen at ten metres, the star reaches x = 2 and the wall begins at 150 / 900 * 10, about
    // 1.67. So 1.4 shows the star and 1.8 the wall over it.
    addSquare({.position = {250, 0, 900}, .scale = Vec3(100)}, unlit(colors::red));
    addSquare({.position = {0, 0, 30}, .scale = Vec3(1.5f)},
              unlit(colors::green.withAlpha(0.5f), Blending::alpha));

    EXPECT_THAT(seenAt({1.4f, 0, 10}), looksLike(colors::white));
    EXPECT_THAT(seenAt({1.8f, 0, 10}), looksLike(colors::red));
    // Half green over the white star gives (0.5, 1, 0.5). The veil at 30 is farther than the star
    // at 20, so sorting both by distance alone would put the star on top.
    EXPECT_THAT(seenAt(ahead), looksLike({0.5f, 1, 0.5f}));
}

TEST_F(Rendering, AViewportCountsFromTheBottomLeft) {
    camera.viewport = {0, 0, 0.25f, 0.25f};
    camera.background = colors::red;
    // A quarter of the width and height from the bottom left takes in the pixel in row 700 but not
    // that in row 20, since picture rows count from the top.
    const Image picture = shoot();
    EXPECT_THAT(picture.at(300, 700), looksLike(colors::red));
    EXPECT_THAT(picture.at(300, 20), looksLike(colors::black));
}

TEST_F(Rendering, ACameraDrawsUprightIntoATexture) {
    const SharedTexture photo = share(Image(32, 32));
    Camera& photographer = createObject("Photographer")
                               .add<Camera>({.lens = {.orthographic = true, .halfHeight = 2},
                                             .clearing = Clearing::solidColor,
                                             .background = colors::clear,
                                             .layers = maskOf(5),
                                             .target = photo});
    // Switched off, the camera takes no part in ordinary frames and draws only when renderNow is
    // called.
    photographer.setEnabled(false);
    camera.layers = maskOf(0);
    addSquare({{1, 1, 500}}, unlit(colors::red)).object().layer = 5;
    addSquare({ahead}, {.shading = Shading::unlit, .texture = photo});

    graphics().renderNow(photographer);
    // Four metres across 32 pixels make eight pixels to the metre. The red square covers 0 to 2 in
    // x and y, which is columns 16 to 31 and rows 0 to 15, the top right quarter.
    EXPECT_EQ(graphics().readBack(photo).at(24, 8), colors::red);
    EXPECT_EQ(graphics().readBack(photo).at(8, 8), colors::clear);
    EXPECT_THAT(seenAt(ahead + Vec3(0.5f, 0.5f, 0)), looksLike(colors::red));
    EXPECT_THAT(seenAt(ahead + Vec3(0.5f, -0.5f, 0)), looksLike(colors::black));
}

TEST_F(Rendering, OnlyWhatIsInViewCountsAtItsLevelOfDetail) {
    Object& object = createObject("Model");
    object.add<MeshView>({.surfaces = {{share(square().add(square())), makeMaterial()},
                                       {share(square()), makeMaterial()}},
                          .farLevels = {{.from = 50, .meshes = {share(square())}}},
                          .visibleDistance = 200});
    // Near by, three squares in two surfaces make 6 triangles and 2 calls. From 50 on, the far
    // level has a mesh for the first surface only, so one square is left. Beyond 200 and behind
    // the camera nothing is counted.
    const struct {
        float z;
        int triangles, drawCalls;
    } cases[] = {{10, 6, 2}, {60, 2, 1}, {210, 0, 0}, {-10, 0, 0}};
    for (const auto [z, triangles, drawCalls] : cases) {
        object.setPosition({0, 0, z});
        graphics().render();
        EXPECT_EQ(graphics().counts().triangles, triangles) << z;
        EXPECT_EQ(graphics().counts().drawCalls, drawCalls) << z;
    }
}

TEST_F(Rendering, OfAModelInPartsOnlyThePartsInViewAreDrawn) {
    Mesh mesh = square();
    mesh.add(square(), Pose{.position = {-50, 0, 0}});  // first among the parts, and unseen
    mesh.sortIntoParts(10);
    createObject("Parts", {ahead}).add<MeshView>(share(mesh), makeMaterial(unlit(colors::red)));
    addSquare({ahead + Vec3(0, 2.5f, 0)}, unlit(colors::green));
    EXPECT_THAT(seenAt(ahead), looksLike(colors::red));
    EXPECT_THAT(seenAt(ahead + Vec3(0, 2.5f, 0)), looksLike(colors::green));
    // Two for the part in view and two for the green square; the unseen part would make it six.
    EXPECT_EQ(graphics().counts().triangles, 4);
}

// Squares 20 m apart, straight ahead, in parts; the far level has a triangle for each, and the
// camera's reach ends between the last two.
TEST_F(Rendering, EachPartOfAModelIsDrawnAtItsOwnLevelAndWithinReach) {
    Mesh squares, triangles;
    for (const float z : {10.0f, 30.0f, 50.0f, 70.0f}) {
        squares.add(square(), Pose{.position = {0, 0, z}});
        Mesh half = square();
        // A square has six indices, so the first three leave one of its triangles.
        half.indices.resize(3);
        triangles.add(half, Pose{.position = {0, 0, z}});
    }
    squares.sortIntoParts(10);
    triangles.sortIntoParts(10);
    Object& object = createObject("Parts");
    object.layer = 3;
    object.add<MeshView>({.surfaces = {{share(squares), makeMaterial()}},
                          .farLevels = {{.from = 40, .meshes = {share(triangles)}}}});
    camera.cullDistances[3] = 60;
    graphics().render();
    // The squares at 10 and 30 are nearer than the far level's 40 and count two triangles each.
    // That at 50 counts one, and that at 70 lies beyond the reach of 60. Each level takes one
    // call.
    EXPECT_EQ(graphics().counts().triangles, 2 + 2 + 1);
    EXPECT_EQ(graphics().counts().drawCalls, 2);
}

TEST_F(Rendering, CopiesOfAssetsGoWithTheirOriginals) {
    // One mesh and one texture, both owned through this object alone, so destroying it leaves
    // nothing to keep their copies.
    Object& object = addSquare({ahead}, {.texture = share(quarters())}).object();
    graphics().render();
    EXPECT_EQ(graphics().uploadedAssetCount(), 2u);
    object.destroy();
    runFrames(1);
    graphics().render();
    EXPECT_EQ(graphics().uploadedAssetCount(), 0u);
}

// A large picture kept only by the renderer outlives a change of scene there, and is back in
// ordinary memory for the next renderer.
TEST_F(Rendering, APictureLeftToTheRendererComesBackWhenItEnds) {
    const SharedTexture texture = share(quarters(), {.smooth = false});
    texture->leaveToRenderer();
    addSquare({ahead}, {.shading = Shading::unlit, .texture = texture});
    const Vec3 topLeft = ahead + Vec3(-0.5f, 0.5f, 0);

    EXPECT_THAT(seenAt(topLeft), looksLike(colors::red));
    // After the first draw the pixels live only with the renderer, while the size can still be
    // asked for.
    EXPECT_TRUE(texture->image().empty());
    EXPECT_EQ(texture->size(), Vec2(2, 2));
    // Dropping copies must spare this one, as there is no image left to upload it from again.
    graphics().dropCopies();
    EXPECT_THAT(seenAt(topLeft), looksLike(colors::red));

    // Showing on a window anew ends the old renderer, which has to hand the picture back first.
    graphics().showOn(&window);
    EXPECT_EQ(texture->image(), quarters());
    EXPECT_THAT(seenAt(topLeft), looksLike(colors::red));
}

// A program let go in a frame that does not use it is built again for the next draw that does.
TEST_F(Rendering, ProgramsLetGoAreBuiltAgainWhenNeeded) {
    const Vec3 left{-3, 0, 10}, right{3, 0, 10};
    addSquare({left}, unlit(colors::red));
    Object& lit = addSquare({right}, {.color = colors::white}).object();
    const Color shaded = seenAt(right);
    lit.destroy();
    runFrames(1);
    // This frame draws without the lit square, which leaves its program idle. Only then can
    // dropIdlePrograms let it go, while the red square's program is still in use.
    shoot();
    graphics().dropIdlePrograms();
    addSquare({right}, {.color = colors::white});
    runFrames(1);
    EXPECT_THAT(seenAt(left), looksLike(colors::red));
    EXPECT_THAT(seenAt(right), looksLike(shaded));
    // Were the reference itself black, a lit square that failed to draw would pass the check
    // above.
    EXPECT_THAT(shaded, Not(looksLike(colors::black)));
}

// Pictures as they are and tinted, large enough to fill whole tiles of a software renderer, which
// fills some of those by a quick path of its own.
TEST_F(Rendering, TheOverlayTintsClipsAndOutlines) {
    // The edge lies where alpha is 0.5, at 0.25 from the centre. On the 200 pixels from x = 200
    // that is x = 350, and the outline of 0.1 goes on to alpha 0.4, at x = 370.
    const auto disc = [](Vec2 point) {
        return colors::white.withAlpha(0.75f - length(point - 0.5f));
    };
    const Color orange = Color::hex(0xff8800);
    const SharedTexture patch = share(Image(4, 4, orange), {.repeats = false, .mipmaps = false});
    OverlayList overlay;
    overlay.addRect({.clip = Rect{0, 0, 50, 100}}, {10, 10, 80, 20}, colors::red);
    overlay.addRect({.texture = share(Image::painted(32, 32, disc)),
                     .distanceField = true,
                     .outline = {colors::blue, 0.1f}},
                    {200, 0, 200, 200}, colors::green);
    overlay.addRect({.texture = patch}, {0, 256, 256, 192}, colors::white);
    overlay.addRect({.texture = patch, .tint = colors::white.withAlpha(0.5f)}, {256, 256, 256, 192},
                    colors::white);
    // Over a picture of the screen's size, and over one enlarged straight into the window.
    for (const float resolution : {1.0f, 0.75f}) {
        graphics().softwareResolution = resolution;
        graphics().render(overlay);
        const Image picture = graphics().screenshot();
        // The clip ends at x = 50, so pixel 49 is the last one inside.
        EXPECT_THAT(picture.at(49, 10), looksLike(colors::red));
        EXPECT_THAT(picture.at(50, 10), looksLike(colors::black));
        EXPECT_THAT(picture.at(347, 100), looksLike(colors::green));
        EXPECT_THAT(picture.at(353, 100), looksLike(colors::blue));
        EXPECT_THAT(picture.at(373, 100), looksLike(colors::black));
        EXPECT_THAT(picture.at(128, 352), looksLike(orange));
        EXPECT_THAT(picture.at(384, 352), looksLike(orange * Color{0.5f, 0.5f, 0.5f, 1}));
    }
    graphics().softwareResolution = 1;
}

// A scene's first frame has its programs built and first drawn on other threads, each in a context
// of its own, in each way of drawing that this frame then draws in.
TEST_F(Rendering, ProgramsBuiltAsideDrawAsThoseBuiltHere) {
    createObject("Sun", {.rotation = fromHeading(180)}).add<Light>();
    addSquare({{-2.5f, 0, 10}}, {.color = colors::white, .gloss = 0.4f});
    addSquare({ahead}, {.shading = Shading::unlit, .texture = share(quarters())});
    addSquare({{2.5f, 0, 10}}, unlit(colors::red.withAlpha(0.5f), Blending::alpha));
    OverlayList overlay;
    overlay.addRect({.texture = share(quarters())}, {10, 10, 80, 80}, colors::white);
    const auto picture = [&] {
        graphics().render(overlay);
        return graphics().screenshot();
    };
    const Image builtHere = picture();

    graphics().showOn(nullptr);
    graphics().showOn(&window);  // a renderer without programs
    // Must be set before beginScene, which starts the building aside, or programs already cached
    // might be taken instead.
    graphics().compilesAsideEvenIfCached = true;
    graphics().beginScene();
    const Image builtAside = picture();
    graphics().compilesAsideEvenIfCached = false;
    EXPECT_EQ(differingPixels(builtAside, builtHere), 0);
    // Two empty pictures would be alike too, so the overlay's red quarter proves that something
    // was drawn.
    EXPECT_THAT(builtAside.at(30, 30), looksLike(colors::red));
}

// Where the window does not show the screen pixel for pixel, as on a graphics card or in a window
// the player has resized, the screen is drawn into a picture of its own and then shown scaled.
TEST_F(Rendering, AWindowOfAnotherSizeShowsTheSameScreen) {
    addSkyCamera();
    addSquare({.position = ahead, .scale = Vec3(3)},
              {.shading = Shading::unlit, .texture = share(quarters(), {.smooth = false})});
    OverlayList overlay;
    overlay.addRect({}, {10, 10, 80, 20}, colors::white);
    const auto shootIn = [&](Window& target) {
        graphics().showOn(&target);
        graphics().render(overlay);
        return graphics().screenshot();
    };
    Window larger({.screenWidth = device().screenWidth(),
                   .screenHeight = device().screenHeight(),
                   .windowSize = {1600, 1000},
                   .offscreen = true});

    for (const float resolution : {1.0f, 0.75f}) {
        graphics().softwareResolution = resolution;
        // Both pictures come back in the screen's size, whatever the window's, so the same pixel
        // can be compared in each.
        const Image straight = shootIn(window), scaled = shootIn(larger);
        ASSERT_EQ(scaled.size(), straight.size());
        EXPECT_THAT(scaled.at(50, 20), looksLike(colors::white));
        EXPECT_THAT(scaled.at(500, 200), looksLike(colors::red));
        EXPECT_THAT(scaled.at(780, 200), looksLike(colors::green));
        EXPECT_THAT(scaled.at(500, 520), looksLike(colors::blue));
        EXPECT_THAT(scaled.at(640, 5), looksLike(colors::blue, 0.1f));
        EXPECT_THAT(scaled.at(640, 715), looksLike(grey));
        // Scaling may shift the edges between colours a little, so fewer differing pixels than
        // half a row are allowed.
        EXPECT_LT(differingPixels(straight, scaled), straight.width() / 2) << resolution;
    }
    // The larger window ends with this test, so the renderer has to leave it first.
    graphics().showOn(&window);
    graphics().softwareResolution = 1;
}

TEST_F(Rendering, TerrainHasNorthAtTheTopOfItsMapAndTreesAtEveryDistance) {
    atmosphere() = {.ambient = colors::white, .groundBounce = colors::white};
    Mesh tree;
    // The tree is a single flat square facing up, ten metres above its foot, which the camera
    // overhead sees as a white crown.
    tree.add(square(),
             {.position = {0, 10, 0}, .rotation = fromAngles({90, 0, 0}), .scale = Vec3(5)});
    Terrain& terrain = createObject("Terrain").add<Terrain>(std::make_shared<Landscape>(
        LandscapeDefinition{.heights = std::make_shared<HeightField>(8, 100),
                            .colors = quarters(),
                            .detail = share(Image(1, 1, grey)),
                            .treeKinds = {share(tree)},
                            .trees = {{.foot = {-30, 0, -30}}}}));
    camera.object().place({0, 100, 0}, fromAngles({90, 0, 0}));
    const Vec3 crown{-30, 10, -30}, slab{30, 5, -30};
    addSquare({slab, fromAngles({90, 0, 0}), Vec3(5)}, unlit(colors::white));

    // Drawn before all else or after the solids, the ground lies under what stands on it.
    for (const bool groundFirst : {false, true}) {
        terrain.quality.groundFirst = groundFirst;
        EXPECT_THAT(seenAt({-40, 0, 40}), looksLike(colors::red)) << groundFirst;
        EXPECT_THAT(seenAt({40, 0, 40}), looksLike(colors::green)) << groundFirst;
        EXPECT_THAT(seenAt(slab), looksLike(colors::white)) << groundFirst;
        EXPECT_THAT(seenAt(crown), looksLike(colors::white)) << groundFirst;
    }
    // The crown is about 99.5 from the camera, so these distances cover a tree well beyond the
    // change to a billboard, one close to it and one well within.
    for (const float billboardDistance : {20.0f, 100.0f, 500.0f}) {
        terrain.quality.treeBillboardDistance = billboardDistance;
        EXPECT_THAT(seenAt(crown), looksLike(colors::white)) << billboardDistance;
    }
    terrain.quality.treeDistance = 50;
    // The tree is now out of reach, and the ground under it lies in the map's bottom left quarter,
    // which is blue.
    EXPECT_THAT(seenAt(crown), looksLike(colors::blue));
}

TEST_F(Rendering, ParticlesTrailBehindTheirEmitter) {
    const Vec3 start{-5, 0, 10};
    Object& rocket = createObject("Rocket", {start});
    rocket.add<ParticleEmitter>({.rate = 600, .speed = {0}, .life = {5}, .colors = {colors::red}});
    // The rocket jumps ten metres at once. The middle turns red only if particles are laid along
    // the way between the two places, since with no speed they stay where they appear.
    rocket.setPosition({5, 0, 10});
    run(0.2f);
    EXPECT_THAT(seenAt(ahead), looksLike(colors::red));
    EXPECT_THAT(seenAt(ahead + worldUp), looksLike(colors::black));
}

TEST_F(Rendering, FlaresNeedAFlareLayerAndAClearLine) {
    Object& sun = createObject("Sun", {.rotation = fromHeading(180)});
    sun.add<Light>();
    sun.add<SunFlare>();
    const Vec3 lamp{8, 0, 10};
    createObject("Lamp", {lamp}).add<LensFlare>({.color = colors::red, .brightness = 3});
    EXPECT_THAT(seenAt(lamp), looksLike(colors::black));
    EXPECT_THAT(seenAt(ahead), looksLike(colors::black));

    camera.object().add<FlareLayer>();
    EXPECT_THAT(seenAt(lamp), looksLike(colors::red));
    EXPECT_THAT(seenAt(ahead), Not(looksLike(colors::black)));

    // This square reaches from x = -0.7 to 1.3 and so crosses the line to the sun; the next stands
    // halfway to the lamp.
    addSquare({{0.3f, 0, 5}}, {.color = colors::black});
    addSquare({lamp / 2.0f}, {.color = colors::black});
    // Time passes and a picture is drawn before the colours are read, so that the flares can take
    // note of what now hides them.
    app.runFrame(0.1);
    shoot();
    EXPECT_THAT(seenAt(ahead), looksLike(colors::black));
    EXPECT_THAT(seenAt(lamp), looksLike(colors::black));
}

// Two squares eight metres apart in a model in parts, whose object is moved from where the line to
// the sun passes between them to where it meets one.
TEST_F(Rendering, AModelInPartsHidesTheSunWhereOneOfItsPartsStandsInTheWay) {
    Object& sun = createObject("Sun", {.rotation = fromHeading(180)});
    sun.add<Light>();
    sun.add<SunFlare>();
    camera.object().add<FlareLayer>();
    Mesh mesh;
    for (const float x : {2.0f, -6.0f}) mesh.add(square(), Pose{.position = {x, 0, 2}});
    mesh.sortIntoParts(4);
    ASSERT_EQ(mesh.parts.size(), 2U);
    // The squares now stand at x = 4 and x = -4, each one metre to either side. The line to the
    // sun runs between them, though a box round the whole model would hold it.
    Object& model = createObject("Parts", {{2, 0, 3}});
    model.add<MeshView>(share(mesh), makeMaterial({.color = colors::black}));
    EXPECT_THAT(seenAt(ahead), Not(looksLike(colors::black)));

    // Four metres to the right brings the second square to x = 0, across the line.
    model.setPosition({6, 0, 3});
    app.runFrame(0.1);
    shoot();
    EXPECT_THAT(seenAt(ahead), looksLike(colors::black));
}

TEST_F(Rendering, DebugShapesLastOneFrame) {
    debugDrawing().sphere(ahead, 1, colors::green, Fill::solid);
    debugDrawing().box(ahead, Vec3(4), colors::red);
    EXPECT_THAT(seenAt(ahead), looksLike(colors::green));
    // The sphere and the box are one call each.
    EXPECT_EQ(graphics().counts().drawCalls, 2);
    runFrames(1);
    EXPECT_THAT(seenAt(ahead), looksLike(colors::black));
}

TEST(FitScreen, KeepsTheShapeBetweenBars) {
    // The smaller of the two ratios fits both sides: 640 / 1280 = 0.5 gives 640 by 360, with (640
    // - 360) / 2 = 140 above and below. In the second case the height limits at 2, leaving bars of
    // 200 at the sides.
    EXPECT_EQ(fitScreen({1280, 720}, {640, 640}), (Rect{0, 140, 640, 360}));
    EXPECT_EQ(fitScreen({800, 480}, {2000, 960}), (Rect{200, 0, 1600, 960}));
}

}  // namespace
