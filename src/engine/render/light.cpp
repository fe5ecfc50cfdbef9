/*
 * Folds the running lights into one Lighting, in the order in which Light::all() lists them.
 */
#include "engine/render/light.h"

#include <utility>

namespace engine {

Lighting gatherLighting(const Atmosphere& atmosphere) {
    constexpr float evenShare = 0.5f;  // about what a surface turned any way would get
    Lighting lighting{.atmosphere = atmosphere};
    bool sunFound = false;
    for (const Light& light : Light::all()) {
        if (!light.isRunning()) continue;
        const Pose pose = light.object().drawnPose();
        const Vec3 direction = pose.rotation * worldForward;
        const Vec3 color = rgbOf(light.color) * light.intensity;
        if (light.kind == LightKind::spot) {
            // Overwrites any spot found before, so the last one listed stays.
            lighting.spot = {pose.position, direction, color, light.range, light.coneAngle};
        } else if (std::exchange(sunFound, true)) {
            // The flag was already set by the sun. At intensity 0.6, a white light adds 0.3 to
            // each channel here.
            lighting.extraAmbient += color * evenShare;
        } else {
            // Reversed, as the light shines away from the sun.
            lighting.toSun = -direction;
            lighting.sunColor = color;
        }
    }
    return lighting;
}

}  // namespace engine
