// Shader programs are built ahead of the draws that need them, a few in each frame.
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_view.h"
#include "tests/support/drawing_test.h"

using namespace engine;

namespace {

// Each needs a program of its own.
const Material looks[] = {
    {.shading = Shading::unlit},
    {.color = colors::white},
    {.color = colors::white, .gloss = 0.4f},
    {.color = colors::white, .twoSided = true},
};

class WarmUp : public DrawingTest {
protected:
    WarmUp() {
        createObject("Camera").add<Camera>({.clearing = Clearing::solidColor});
        shoot();
    }

    // Out of sight, so that no draw builds its program.
    static void addUnseen(const Material& material) {
        Object& object = createObject("Unseen");
        object.add<MeshView>(share(Mesh()), makeMaterial(material));
        object.setActive(false);
    }

    // Of each frame.
    std::vector<std::size_t> programsBuilt(int frames, auto beforeEach) {
        std::vector<std::size_t> built;
        for (int frame = 0; frame < frames; ++frame) {
            beforeEach();
            const std::size_t before = graphics().programCount();
            runFrames(1);
            shoot();
            built.push_back(graphics().programCount() - before);
        }
        return built;
    }
    std::vector<std::size_t> programsBuilt(int frames) {
        return programsBuilt(frames, [] {});
    }
};

TEST_F(WarmUp, NewcomersAreWarmedOneInAFrameActiveOrNot) {
    for (const Material& material : looks) addUnseen(material);
    EXPECT_THAT(programsBuilt(6), testing::ElementsAre(1, 1, 1, 1, 0, 0));
}

// Those frames build what they draw anyway.
TEST_F(WarmUp, AScenesFirstFrameAndOneInWhichASpotComesOnWarmThemAll) {
    for (const Material& material : looks) addUnseen(material);
    graphics().beginScene();
    EXPECT_THAT(programsBuilt(2), testing::ElementsAre(std::size(looks), 0));

    createObject("Spot").add<Light>({.kind = LightKind::spot});
    const std::size_t litLooks = std::size(looks) - 1;
    EXPECT_THAT(programsBuilt(2), testing::ElementsAre(litLooks, 0));
}

// A foreseen spot, or one that is there but off, has its programs ready before it shines; and when
// it goes off, the plain ones are still there.
TEST_F(WarmUp, ASpotsProgramsAreReadyBeforeItShines) {
    for (const Material& material : looks) addUnseen(material);
    programsBuilt(std::size(looks));
    const auto foresee = [] { graphics().foreseeSpot(); };
    EXPECT_THAT(programsBuilt(2, foresee), testing::ElementsAre(1, 1));

    Light& spot = createObject("Spot").add<Light>({.kind = LightKind::spot});
    spot.setEnabled(false);
    EXPECT_THAT(programsBuilt(2), testing::ElementsAre(1, 0));
    spot.setEnabled(true);
    EXPECT_THAT(programsBuilt(1), testing::ElementsAre(0));
    spot.setEnabled(false);
    EXPECT_THAT(programsBuilt(1), testing::ElementsAre(0));
}

// Beyond the spot's reach a draw takes the plain program.
TEST_F(WarmUp, ANewcomerWhileASpotShinesHasBothProgramsReady) {
    createObject("Spot").add<Light>({.kind = LightKind::spot});
    programsBuilt(1);
    addUnseen(looks[1]);
    EXPECT_THAT(programsBuilt(3), testing::ElementsAre(1, 1, 0));
}

}  // namespace
