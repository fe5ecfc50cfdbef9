// Textures that the engine paints for itself. Those without arguments are made once and shared.
#pragma once

#include "engine/render/texture.h"

namespace engine {

// Soft blotches in [0, 1] that repeat every whole unit of `point`. The largest fit `cells` times
// into a unit; each further octave is half as large and half as strong.
float tilingNoise(Vec2 point, int cells, int octaves, std::uint32_t seed = 0);

namespace stock {

// White, with the shape in alpha.
const SharedTexture& softDot();
const SharedTexture& puff();
const SharedTexture& glare();
const SharedTexture& grassTuft();

// Mid grey on average.
const SharedTexture& groundGrain();

// What Shading::water is drawn with.
const SharedTexture& ripples();

// For Shading::sky: from a clear sky at 0 through fair weather at 0.35 to overcast at 1.
SharedTexture clouds(float cover);

}  // namespace stock
}  // namespace engine
