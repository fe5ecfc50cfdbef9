// Decorations that read or set colours.
#pragma once

#include <array>

#include "engine/process_wide.h"
#include "engine/render/material.h"
#include "engine/ui/widgets/displays.h"
#include "game/prelude.h"

namespace game {

// Notes a picture's colour as plain numbers.
class clr : public Component {
public:
    Ref<PictureWidget> img;
    std::array<float, 4> clrs{};

    void beforeFirstFrame() override {
        clrs = {img->color.r, img->color.g, img->color.b, img->color.a};
    }
};

// Lets anyone tint the materials of the box that was created last.
class ColorBox : public Component {
public:
    static inline auto& mts = processWide<std::vector<SharedMaterial>>();

    std::vector<SharedMaterial> mt;

    void onCreate() override { mts = mt; }

    static void SetColors(Color color) {
        for (const SharedMaterial& material : mts) material->color = color;
    }
};

}  // namespace game
