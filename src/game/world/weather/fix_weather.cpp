#include "game/world/weather/fix_weather.h"

#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/light.h"
#include "game/helicopter/camera/camera_move.h"

namespace game {
namespace {

void removeLeftovers() {
    if (const Ref<Object> spotlight = findObject("Spotlight")) spotlight->destroy();
    if (const Ref<Object> marker = findObject("FixLevel11(Clone)")) {
        findObject("Player")->setPosition({-2000, -100, 2000});
        marker->destroy();
    }
}

}  // namespace

void fixWeather::fix() {
    changeFog = true;
    restoreLight();
    restoreCamera();
    removeLeftovers();
}

// The sun is put back on both maps, and its colour too: the night search dims it and a storm tints
// it wherever they are flown, and either would otherwise outlast its mission.
void fixWeather::restoreLight() const {
    atmosphere().fogColor = fogColor;
    atmosphere().fogDensity = fogDensity;
    atmosphere().ambient = ambientColor;
    if (const Ref<Light> sun = findOn<Light>("Directional light")) {
        sun->intensity = dirLight;
        sun->color = directionLightColor;
    }
}

void fixWeather::restoreCamera() const {
    if (mapN == 1) findOn<Camera>("Main Camera")->clearing = Clearing::sky;
    if (const auto chase = findOn<CameraMove>("Main Camera")) chase->isTarget2 = false;
}

void fixWeather::ruinCam() {
    if (mapN == 1) findOn<Camera>("Main Camera")->clearing = Clearing::depthOnly;
}

}  // namespace game
