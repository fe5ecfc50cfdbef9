// Paints a map's colour map: nature first, then the scenery's patches, then the sun's shadows.
#pragma once

#include "content/maps/scenery/scenery.h"
#include "engine/render/image.h"

namespace content {

struct GroundSample {
    Vec2 point;
    float height;
    float steepness;  // rise over run
};

GroundSample sampleOf(const HeightField& ground, Vec2 point);

using NaturalColor = Color (*)(const GroundSample&);

Image paintGround(const Scenery& scenery, NaturalColor natural);

// Of hills, props and trees. `sunlight` is the direction in which it falls.
void castShadows(Image& ground, const Scenery& scenery, Vec3 sunlight);

// The last step: puts into the alpha how squarely the sun falls on each spot, and tints steep
// ground with the light that is thrown back from below.
void lightSlopes(Image& colors, const HeightField& ground, Vec3 sunlight, Color groundBounce);

// Grass grows where the ground is green.
Image grassCoverOf(const Image& ground);

// Mixes a colour into a pixel, as far as the colour's alpha and the share say.
inline void blend(Pixel& pixel, Color color, float share) {
    share *= color.a;
    const auto mix = [share](std::uint8_t& channel, float value) {
        channel = static_cast<std::uint8_t>(channel + (value * 255 - channel) * share + 0.5f);
    };
    mix(pixel.r, color.r);
    mix(pixel.g, color.g);
    mix(pixel.b, color.b);
}

}  // namespace content
