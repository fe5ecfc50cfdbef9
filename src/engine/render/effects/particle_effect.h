// The description of a stream or a burst of particles. Lengths are metres and do not follow the
// emitter's scale.
#pragma once

#include "engine/render/material.h"

namespace engine {

// Each particle draws its own value from between the two.
struct Between {
    float low = 0;
    float high = low;
};

enum class ParticleShape {
    round,   // faces the eye: smoke, fire, dust
    streak,  // drawn out along its flight: rain, sparks
    level,   // lies flat: ripples, wakes
};

struct ParticleEffect {
    // None: soft, unlit dots. See stock_textures.h for pictures; a lit material darkens at night.
    SharedMaterial material;
    ParticleShape shape = ParticleShape::round;
    float streakSeconds = 0.05f;  // a streak is as long as the flight of this time

    float rate = 10;              // a second
    int burst = 0;                // at once, each time the emitter is switched on
    float duration = INFINITY;    // of the stream, from then on
    bool alreadyRunning = false;  // starts as if it had been on for long

    // Where they are born, in the emitter's axes: in a box, plus on a level ring.
    Vec3 box{0};
    Between ringRadius;

    Vec3 direction{0, 1, 0};
    float spread = 0;  // degrees off the direction, up to 180
    Between speed{1};
    Between outwardSpeed;  // level, away from the ring's centre

    Vec3 acceleration{0};         // gravity, wind or buoyancy, in the world's axes
    float drag = 0;               // a second
    bool followsEmitter = false;  // otherwise they stay behind it as a trail

    Between life{1};
    Between size{1};
    float growth = 1;  // size at death over size at birth
    float spin = 0;    // at most, in degrees a second

    // Evenly spread over a particle's life.
    std::vector<Color> colors{colors::white, colors::white.withAlpha(0)};

    float visibleDistance = 600;
};

}  // namespace engine
