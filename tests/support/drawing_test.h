// The fixture for tests that look at pixels: a running engine that draws into a hidden window.
#pragma once

#include "engine/platform/device.h"
#include "engine/platform/window.h"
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

    engine::Window window{{.screenWidth = engine::device().screenWidth(),
                           .screenHeight = engine::device().screenHeight(),
                           .offscreen = true}};
};
