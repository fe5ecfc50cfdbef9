
/*
 * Checks drawn pictures of objects: the single picture taken by CreateBB, and the imposters that
 * ImposterManager puts in place of distant objects. Scenes are rendered for real and judged by the
 * colour of chosen pixels or world points. The imposter tests move the eye or change a setting,
 * then call pulse to let the manager update once.
 */
#include "game/core/state/config.h"
#include "game/world/imposters/create_bb.h"
#include "game/world/imposters/imposter.h"
#include "game/world/imposters/imposter_manager.h"
#include "tests/support/drawing_test.h"

namespace game {
namespace {

// A layer of its own shows whether an object gets its layer back after being pictured.
constexpr int ownLayer = 7;

class Pictures : public DrawingTest {
protected:
    Pictures() { eye.tag = mainCameraTag; }

    // A red tower 10 m tall, with a green block at its top right: a flipped picture would show.
    static Object& addTower(Vec3 position) {
        Object& tower = createObject("Tower", {position});
        tower.layer = ownLayer;
        Mesh mesh;
        // Each card is given by its centre and its half extents. The red one covers x from -4 to 0
        // over the full height, the green one x from 0 to 4 and y from 1 to 5, so the lower right
        // stays empty.
        addCard(mesh, {{-2, 0, 0}, {2, 0, 0}, {0, 5, 0}, colors::red});
        addCard(mesh, {{2, 3, 0}, {2, 0, 0}, {0, 2, 0}, colors::green});
        tower.add<MeshView>(share(mesh), makeMaterial({.shading = Shading::unlit}));
        return tower;
    }

    Object& eye = createObject("Main Camera");
    Camera& camera =
        eye.add<Camera>({.clearing = Clearing::solidColor, .background = colors::blue});
};

TEST_F(Pictures, TheBillboardToolFillsItsPictureWithTheObject) {
    Image picture;
    auto& tool = eye.add<CreateBB>();
    tool.objectToRender = addTower(Vec3(0));
    tool.onPicture = [&](const Image& taken) { picture = taken; };
    runFrames(2);
    ASSERT_EQ(picture.size(), Vec2(128));
    EXPECT_THAT(picture.at(20, 124), looksLike(colors::red));
    EXPECT_THAT(picture.at(110, 8), looksLike(colors::green));
    // These points lie just above the tower, in the empty corner below the green block, and at the
    // left, where a tower 8 m wide leaves about 13 pixels free in a square picture 10 m high.
    for (const auto& [x, y] : {std::pair{110, 1}, {110, 90}, {6, 64}})
        EXPECT_THAT(picture.at(x, y), looksLike(colors::blue));
}

TEST_F(Pictures, TheBillboardToolLeavesAnObjectWithoutAMeshAndTheCameraAlone) {
    bool taken = false;
    auto& tool = eye.add<CreateBB>();
    tool.objectToRender = createObject("Empty");
    tool.onPicture = [&](const Image&) { taken = true; };
    runFrames(2);
    EXPECT_FALSE(taken);
    EXPECT_FALSE(camera.lens.orthographic);
}

class Imposters : public Pictures {
protected:
    Imposter& addImposter(Vec3 position) { return addTower(position).add<Imposter>(); }

    // The flag is up for a single frame, so the manager refreshes when a test asks and not in the
    // frames between.
    void pulse() {
        Config::refreshObjectQuality = true;
        runFrames(1);
        Config::refreshObjectQuality = false;
    }

    // From where a tower is that many pixels across.
    static float distanceFor(float pixels) {
        // Takes the tower's diagonal of about 12.8 m as an angle and a view of 60 degrees over the
        // screen height. With 600 rows, 100 pixels would need about 73 m, and half the pixels need
        // twice the distance.
        return toDegrees(length(Vec2(8, 10))) * device().screenHeight() / 60 / pixels;
    }

    Color shownAt(Vec3 point) { return colorAt(shoot(), camera, point); }

    ImposterManager& manager = createObject("Imposters").add<ImposterManager>();
};

TEST_F(Imposters, AFarObjectLooksTheSameInTwoTrianglesAndComesBackWhenNear) {
    const Vec3 spot(0, 0, distanceFor(100));
    Imposter& tower = addImposter(spot);
    runFrames(1);
    const Image real = shoot();
    pulse();
    const Image pictured = shoot();
    EXPECT_EQ(graphics().counts().triangles, 2);
    EXPECT_EQ(tower.lastTextureSize, 128);
    int differing = 0;
    for (int y = 0; y < real.height(); ++y) {
        // The limit of 0.7 lets softened edges pass and counts only pixels of a clearly different
        // colour.
        for (int x = 0; x < real.width(); ++x)
            differing += distance(rgbOf(real.at(x, y)), rgbOf(pictured.at(x, y))) > 0.7f;
    }
    EXPECT_LT(differing, 250);  // of some 3400 that it covers

    // The second place is the tower's own position, where the distance is zero and the pixel size
    // must still be finite. The pool must hold one texture both times, so it is not handed back
    // twice.
    for (const Vec3 near : {spot - worldForward * distanceFor(300), spot}) {
        eye.setPosition(near);
        pulse();
        EXPECT_TRUE(std::isfinite(tower.pixelSize));
        EXPECT_TRUE(tower.renderers[0]->isEnabled());
        EXPECT_EQ(tower.object().layer, ownLayer);
        EXPECT_EQ(manager.freeImposterTextures.size(), 1u);
    }
}

TEST_F(Imposters, ThePictureIsTakenAgainOnlyBeyondTheTolerances) {
    const Vec3 spot(0, 0, 100);
    Imposter& tower = addImposter(spot);
    pulse();
    const std::tuple<float, float, Color> moves[] = {{2, 100, colors::red},
                                                     {0, 114, colors::red},
                                                     {3, 100, colors::black},
                                                     {3, 116, colors::red}};
    for (const auto& [degrees, distance, expected] : moves) {
        // The colour is changed before each move, so a kept picture shows the old one. Turning 2
        // degrees or backing off from 100 to 114 keeps the red picture; 3 degrees takes a new,
        // black one. At 116 it is taken again, and white lets the red of the mesh through.
        tower.renderers[0]->setColor(distance > 115 ? colors::white : colors::black);
        eye.setPosition(spot - directionOfHeading(degrees) * distance);
        pulse();
        EXPECT_THAT(shownAt(spot - worldRight * 2.0f), looksLike(expected))
            << degrees << ", " << distance;
    }
}

TEST_F(Imposters, PicturesJustOutOfViewArePreloadedFiveAtATimeKeptOrDiscarded) {
    using enum CachingBehaviour;
    // At 45 degrees above the line of sight, these are outside the view.
    for (int count = 0; count < 8; ++count) addImposter({0, 100, 100});
    const std::pair<CachingBehaviour, int> updates[] = {{cacheInvisibleIposters, 0},
                                                        {preloadAndCacheInvisibleImposters, 5},
                                                        {preloadAndCacheInvisibleImposters, 8},
                                                        {cacheInvisibleIposters, 8},
                                                        {discardInvisibleImpostors, 0},
                                                        {preloadAndCacheInvisibleImposters, 5}};
    for (const auto& [behaviour, pictures] : updates) {
        manager.cachingBehaviour = behaviour;
        pulse();
        EXPECT_EQ(
            std::ranges::count_if(manager.imposters,
                                  [](const auto& one) { return !one->proxy->IsTextureInvalid(); }),
            pictures);
    }
    // After the discard, the last five pictures reuse textures from the pool, so there are still
    // only eight.
    EXPECT_EQ(manager.imposterTextures.size(), 8u);
}

TEST_F(Imposters, TexturesReturnToThePoolAndTheirMemoryIsCountedOnce) {
    Imposter& first = addImposter({0, 0, distanceFor(100)});
    const Ref<Imposter> second = addImposter({0, 0, distanceFor(50)});
    pulse();
    // A texture takes 12 bytes a pixel, counted in units of 1024 * 1024 bytes: 128 * 128 gives
    // 0.1875 and 64 * 64 gives 0.046875.
    EXPECT_FLOAT_EQ(manager.textureMemory, 0.1875f + 0.046875f);
    first.object().destroy();
    runFrames(1);
    pulse();
    EXPECT_EQ(manager.imposters.size(), 1u);
    // The destroyed tower's texture waits in the pool and still counts until it is collected here.
    manager.garbageCollect();
    EXPECT_FLOAT_EQ(manager.textureMemory, 0.046875f);
    manager.Clear();
    runFrames(1);
    EXPECT_FALSE(second);
    EXPECT_EQ(manager.textureMemory, 0);
}

TEST_F(Imposters, AShadowFallsOnTheGroundAwayFromTheSun) {
    manager.castShadow = true;
    manager.mainLight = createObject("Sun", {.rotation = fromAngles({45, 60, 0})}).add<Light>();
    // The tower stands 40 m below the eye, so that the ground around its foot is seen from above.
    const Vec3 spot(0, -40, 100), foot = spot - worldUp * 5.0f;
    addImposter(spot).castShadow = true;
    pulse();
    // Light falling at 45 degrees throws a shadow as long as the tower, 10 m. This point lies
    // about 6.4 m from the foot, roughly along the light's heading of 60 degrees, and the one
    // below is on the other side.
    EXPECT_THAT(shownAt(foot + Vec3(5, 0, 4)), looksLike(colors::blue.shaded(0.65f)));
    EXPECT_THAT(shownAt(foot - worldRight * 6.0f), looksLike(colors::blue));
}

}  // namespace
}  // namespace game
