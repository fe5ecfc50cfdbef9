// The fixture for tests that look at pixels: a running engine that draws into a hidden window.
#pragma once

#include "engine/platform/device.h"
#include "engine/platform/window.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "tests/support/engine_test.h"

// EXPECT_THAT(picture.at(x, y), looksLike(colors::red))
inline testing::Matcher<engine::Color> looksLike(engine::Color expected, float tolerance = 0.03f) {
    return testing::ResultOf(engine::rgbOf, isNear(engine::rgbOf(expected), tolerance));
}

class DrawingTest : public EngineTest {
protected:
    DrawingTest() { engine::graphics().showOn(&window); }
    ~DrawingTest() override { engine::graphics().showOn(nullptr); }

    engine::Image shoot() {
        app.draw();
        return engine::graphics().screenshot();
    }

    // Where the camera shows a point in the picture. Screen points count from the bottom, the
    // picture's rows from the top.
    static engine::Color colorAt(const engine::Image& picture, const engine::Camera& camera,
                                 engine::Vec3 point) {
        const glm::ivec2 pixel = camera.toScreen(point);
        return picture.at(pixel.x, picture.height() - 1 - pixel.y);
    }

    engine::Window window{{.screenWidth = engine::device().screenWidth(),
                           .screenHeight = engine::device().screenHeight(),
                           .offscreen = true}};
};
