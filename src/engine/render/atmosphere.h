// The air of a scene and the light that falls through it.
#pragma once

#include <optional>

#include "engine/math/color.h"
#include "engine/math/vector.h"

namespace engine {

struct Atmosphere {
    // Light from the whole sky, and the share of it that the ground throws back from below.
    Color ambient{0.52f, 0.56f, 0.64f};
    Color groundBounce{0.80f, 0.72f, 0.56f};

    // The sky overhead. At the horizon it has the fog's colour.
    Color skyColor = Color::hex(0x3c8be6);
    Color fogColor = Color::hex(0xc9e3f5);

    // At distance d, exp(-(d * density)^2) of a surface's colour is left. Whatever the density, any
    // fog also closes in just before the camera's far plane, so that nothing is seen to end there.
    float fogDensity = 0;
};

// All the light of one frame. Colours are multiplied by intensity, and so may exceed 1.
struct Lighting {
    struct Spot {
        Vec3 position;
        Vec3 direction;
        Vec3 color;
        float range;
        float coneAngle;
    };

    Atmosphere atmosphere;
    Vec3 toSun{0, 1, 0};
    Vec3 sunColor{0};
    Vec3 extraAmbient{0};
    std::optional<Spot> spot;

    // Beyond this distance from the eye the spot lights nothing; without one, it is endless.
    float spotReachFrom(Vec3 eye) const {
        return spot ? distance(spot->position, eye) + spot->range : INFINITY;
    }
};

inline Vec3 rgbOf(Color color) {
    return {color.r, color.g, color.b};
}

}  // namespace engine
