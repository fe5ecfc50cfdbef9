// The values that all draws of a pass share, laid out as the block "Pass" of common.glsl.
#pragma once

#include "engine/render/pass.h"

namespace engine::gl {

struct PassUniforms {
    Mat4 worldToClip{1};
    Vec4 eyeAndTime{0};
    Vec4 toSun{0};
    Vec4 sunColor{0};
    Vec4 ambientAbove{0};
    Vec4 ambientBelow{0};
    Vec4 skyColor{0};
    Vec4 fogColor{0};
    Vec4 fogRates{0};
    Vec4 spotFromEye{0};
    Vec4 spotAxis{0};
    Vec4 spotColor{0};

    // Into a canvas, which is stored with its top row first.
    static PassUniforms of(const Pass& pass);
    // Screen pixels from the top left, into a canvas or into the window, whose bottom row is first.
    static PassUniforms forOverlay(Vec2 screenSize, bool intoWindow = false);
};

}  // namespace engine::gl
