// A map's fair weather: its sun, its air and its two skies.
#pragma once

#include "content/palette.h"
#include "engine/math/rotation.h"
#include "engine/render/atmosphere.h"

namespace content {

struct Weather {
    Atmosphere air;
    Vec3 sunAngles{42, 40, 0};  // of the way its light falls
    Color sunColor = palette::sunlight;
    float sunIntensity = 0.64f;
    float cloudCover = 0.35f;

    Vec3 sunlight() const { return fromAngles(sunAngles) * worldForward; }
};

// Makes "Directional light", "SkyBox" with "SkyNorm" and "SkyRain", and "Weather", which restores
// it all after a mission.
void addWeather(const Weather& weather, int mapNumber);

}  // namespace content
