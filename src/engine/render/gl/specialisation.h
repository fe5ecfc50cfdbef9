// A software driver compiles a program again for each way of sampling its textures and of meeting
// the depth buffer, at the first draw that needs it. So the warm-up tells its samples apart by
// these as well as by their variant.
#pragma once

#include <array>

#include "engine/render/gl/program.h"

namespace engine::gl {

// The texture of each unit that a draw samples; empty for a unit that it does not.
using DrawnTextures = std::array<SharedTexture, 3>;
DrawnTextures texturesOf(const Draw& draw);

struct SamplingKind {
    bool present = false;
    bool repeats = false;
    bool mipmaps = false;
    bool smooth = false;
    bool powerOfTwo = false;  // its sides

    static SamplingKind of(const SharedTexture& texture);

    auto operator<=>(const SamplingKind&) const = default;
};

struct Specialisation {
    Variant variant;
    Blending blending = Blending::opaque;
    bool depthTested = true;
    std::array<SamplingKind, 3> sampling;

    static Specialisation of(const Draw& draw, bool spotIsOn);

    auto operator<=>(const Specialisation&) const = default;
};

}  // namespace engine::gl
