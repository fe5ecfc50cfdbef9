/*
 * Sets the shared atmosphere, then makes the sun, a fair and a rainy sky, and the scripts that
 * look after the weather. The fair values are used twice: applied at once, and copied into
 * fixWeather. The main camera must exist beforehand, because the skies change its layers.
 */
#include "content/maps/stage/weather.h"

#include "engine/render/effects/lens_flare.h"
#include "engine/render/graphics.h"
#include "engine/render/light.h"
#include "engine/render/mesh_view.h"
#include "engine/render/sky.h"
#include "game/core/state/layers.h"
#include "game/world/sky/sky_dome.h"
#include "game/world/weather/colorio_box.h"
#include "game/world/weather/fix_weather.h"

namespace content {
namespace {

MeshView& addShell(Object& sky, float cloudCover) {
    constexpr float radius = 100;
    return sky.addChild("Shell", {.scale = Vec3(radius)})
        .add<MeshView>(skyShell(), makeMaterial(skyMaterial(cloudCover)));
}

void addSkies(float cloudCover) {
    constexpr Color overcast = Color::hex(0xb2b2b2);
    const Ref<Camera> camera = findOn<Camera>("Main Camera");
    // The sky's layer is left to SkyDome, which gets this same camera. Otherwise the camera would
    // also draw the shells as ordinary things in the scene.
    camera->layers &= ~maskOf(layers::sky);

    Object& box = createObject("SkyBox");
    box.layer = layers::sky;
    addShell(box.addChild("SkyNorm"), cloudCover);
    Object& rainy = box.addChild("SkyRain");
    // Full cloud cover, tinted grey. This sky starts switched off, so that only the fair one
    // shows, and its view is the one that ColorioBox holds.
    MeshView& clouds = addShell(rainy, 1);
    clouds.setColor(overcast);
    rainy.setActive(false);
    box.add<SkyDome>({.cameras = {camera}, .skyBoxLayer = layers::sky});
    box.add<ColorioBox>().mt = {&clouds};
}

}  // namespace

void addWeather(const Weather& weather, int mapNumber) {
    atmosphere() = weather.air;
    Object& sun = createObject("Directional light", {.rotation = fromAngles(weather.sunAngles)});
    sun.add<Light>({.color = weather.sunColor, .intensity = weather.sunIntensity});
    sun.add<SunFlare>();
    addSkies(weather.cloudCover);

    Object& keeper = createObject("Weather");
    // These must match what is applied above, or the weather that is restored would differ from
    // the one the flight began with.
    auto& fair = keeper.add<fixWeather>();
    fair.mapN = mapNumber;
    fair.fogColor = weather.air.fogColor;
    fair.fogDensity = weather.air.fogDensity;
    fair.ambientColor = weather.air.ambient;
    fair.dirLight = weather.sunIntensity;
    fair.directionLightColor = weather.sunColor;
    keeper.add<fixico>().fixw = &fair;
}

}  // namespace content
