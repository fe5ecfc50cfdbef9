// A component that paints whatever a test hands it, in each frame.
#pragma once

#include <functional>

#include "engine/scene/component.h"
#include "engine/ui/painter.h"

struct Drawer : engine::Component {
    explicit Drawer(std::function<void(engine::Painter&)> draw) : draw(std::move(draw)) {}
    void onDraw(engine::Painter& painter) override { draw(painter); }
    std::function<void(engine::Painter&)> draw;
};
