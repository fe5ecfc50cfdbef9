/*
 * Draws the same outlined L once on a canvas and once as a sign in the world, and holds both
 * pictures to the same four pixels.
 */
#include "engine/render/camera.h"
#include "engine/ui/widgets/canvas.h"
#include "engine/ui/widgets/displays.h"
#include "engine/ui/widgets/world_text.h"
#include "tests/support/drawing_test.h"

namespace engine {
namespace {

// An L that fills most of the screen: ink in three corners of its box, and none at the top right.
class DrawnTextTest : public DrawingTest {
protected:
    DrawnTextTest() {
        createObject("Eye").add<Camera>(
            {.clearing = Clearing::solidColor, .background = colors::blue});
    }

    static TextStyle redWithGreenOutline(float size) {
        return {.size = size, .color = colors::red, .outline = {0.1f, colors::green}};
    }

    // Pixels count from the top left: the stem, the foot, the outline left of the stem, and the
    // empty corner where the blue background must show.
    void expectAnOutlinedL() {
        const Image picture = shoot();
        EXPECT_THAT(picture.at(550, 200), looksLike(colors::red));
        EXPECT_THAT(picture.at(750, 550), looksLike(colors::red));
        EXPECT_THAT(picture.at(475, 200), looksLike(colors::green));
        EXPECT_THAT(picture.at(750, 200), looksLike(colors::blue));
    }
};

TEST_F(DrawnTextTest, OnTheScreen) {
    Object& canvas = createObject("Canvas");
    canvas.add<Canvas>();
    addWidget<TextWidget>(canvas, "Text", {}, {"L", redWithGreenOutline(400)});
    expectAnOutlinedL();
}

TEST_F(DrawnTextTest, InTheWorld) {
    // The height the camera sees at distance 10 fills the screen's 720 pixels, so 600/720 of it
    // gives the sign the 600 pixels that 400 canvas units take at 1.5 pixels each.
    const float heightInView = 2 * 10 * std::tan(toRadians(Lens().fieldOfView / 2));
    createObject("Sign", {.position = {0, 0, 10}})
        .add<WorldText>({"L", redWithGreenOutline(heightInView * 600 / 720)});
    expectAnOutlinedL();
}

}  // namespace
}  // namespace engine
