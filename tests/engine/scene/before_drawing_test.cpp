#include "tests/support/drawing_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Painted : Component {
    std::vector<std::string> calls;
    void beforeFirstFrame() override { calls.emplace_back("first"); }
    void afterFrame() override { calls.emplace_back("after"); }
    void beforeDrawing() override { calls.emplace_back("drawing"); }
};

using BeforeDrawing = DrawingTest;

// A frame that is not drawn must go as a drawn one does, so nothing starts for a picture.
TEST_F(BeforeDrawing, ComesOnlyForAPictureAndOnlyToStartedComponents) {
    Painted& painted = createObject("painted").add<Painted>();
    app.draw();
    EXPECT_THAT(painted.calls, IsEmpty());

    runFrames(2);
    app.draw();
    painted.setEnabled(false);
    app.draw();
    EXPECT_THAT(painted.calls, ElementsAre("first", "after", "after", "drawing"));
}

TEST_F(EngineTest, BeforeDrawingNeedsAScreen) {
    const Painted& painted = createObject("painted").add<Painted>();
    runFrames(1);
    app.draw();
    EXPECT_THAT(painted.calls, ElementsAre("first", "after"));
}

}  // namespace
}  // namespace engine
