// Lets a camera show two layers only up to a distance that depends on the quality level.
#pragma once

#include <array>
#include <string>

#include "engine/render/camera.h"
#include "game/prelude.h"

namespace game {

struct LayerRenderLimitData {
    std::string LayerName;       // "SmallProps" or "LargeProps"
    float RenderDistance = 200;  // a note for the designer: the level's distance applies
};

struct RenderLimits {
    using Distances = std::array<float, 2>;  // for each of the layers

    Ref<Camera> SelfCamera;
    std::array<LayerRenderLimitData, 2> RenderLimitData;
    Distances lowDist{}, normDist{}, highDist{};
    Distances renderDist{};  // those in force
};

class LimitRenderDistance : public Component, public RenderLimits {
public:
    using Definition = RenderLimits;

    explicit LimitRenderDistance(RenderLimits limits) : RenderLimits(std::move(limits)) {}

    void onCreate() override { ChangeValue(); }
    void ChangeValue();
};

}  // namespace game
