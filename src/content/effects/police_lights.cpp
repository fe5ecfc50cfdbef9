/*
 * Hangs a pair of flares, and a siren if wanted, on a child of the vehicle, and hands them to a
 * GyroManage on the vehicle itself.
 */
#include "content/effects/police_lights.h"

#include "content/palette.h"
#include "content/sounds/sounds.h"
#include "game/helicopter/equipment/gyro_manage.h"

namespace content {

void addPoliceLights(Object& vehicle, const PoliceLights& lights) {
    Object& bar = vehicle.addChild("PoliceLights");
    const auto flare = [&bar](Vec3 position, Color color) {
        return &bar.addChild("Flare", {position}).add<LensFlare>({.color = color, .size = 0.3f});
    };
    auto& cluster = bar.add<Gyrophare>();
    cluster.blue = flare(lights.rightLamp, palette::blue);
    // Mirrored across the vehicle's middle: a lamp at x 0.4 gets its twin at -0.4, at the same
    // height and depth.
    cluster.red = flare(lights.rightLamp * Vec3(-1, 1, 1), palette::red);

    auto& manager = vehicle.add<GyroManage>();
    manager.gyro1 = cluster;
    manager.isActive = lights.startsOn;
    // Without a siren, audioSiren keeps its default and no sound source is made.
    if (!lights.hasSiren) return;
    bar.add<SoundSource>({.loop = true, .spatialBlend = 1});
    manager.audioSiren = bar.add<Siren>(sounds::sirens());
}

}  // namespace content
