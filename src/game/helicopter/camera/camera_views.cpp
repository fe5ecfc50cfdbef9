// The lens of each view, and the free view: a fixed spot that zooms after the helicopter.
#include <utility>

#include "engine/audio/sound_source.h"
#include "engine/render/camera.h"
#include "engine/render/effects/lens_flare.h"
#include "game/core/utilities/orrin_utils.h"
#include "game/helicopter/camera/camera_move.h"

namespace game {
namespace {

constexpr float outsideNearPlane = 0.65f;
constexpr float cockpitNearPlane = 0.1f;

constexpr float widestField = 60;
constexpr float narrowestField = 8;
constexpr float fullZoomDistance = 180;
// The fields of view at which the zoom is heard, closing in and opening out.
constexpr float zoomHeardAt = 24;
constexpr float deZoomHeardAt = 10;

// A free spot is at least this far off along each axis, and up to that much further.
constexpr int nearestSpot = 5;
constexpr int heightSpread = 5;
constexpr int levelSpread = 10;

float randomLevelOffset() {
    const int side = OrrinUtils::nbRandomSens();
    return static_cast<float>(side * (nearestSpot + OrrinUtils::nbRandom(levelSpread)));
}

}  // namespace

void CameraMove::onCreate() {
    object().get<Camera>()->lens.nearPlane = outsideNearPlane;
}

void CameraMove::ChangeAngleCam(int mode) {
    ModeAngle = mode;
    if (mode < chaseView || mode > freeView) return;
    if (mode == freeView) cameraFreeNewPos();
    Lens& lens = object().get<Camera>()->lens;
    lens.nearPlane = mode == cockpitView ? cockpitNearPlane : outsideNearPlane;
    lens.fieldOfView = widestField;
    if (const auto flares = object().get<FlareLayer>()) flares->setEnabled(mode != cockpitView);
}

void CameraMove::cameraFreeNewPos() {
    const auto height = static_cast<float>(nearestSpot + OrrinUtils::nbRandom(heightSpread));
    const float ahead = randomLevelOffset();
    const Vec3 offset{randomLevelOffset(), height, ahead};
    cameraFreePos = target->position() + offset;
    playZoom = true;
}

void CameraMove::cameraFree() {
    const float away = OrrinUtils::DistanceFast(target->position(), object().position());
    if (away > cameraFreeRefreshDist) cameraFreeNewPos();
    const float fieldOfView = lerp(widestField, narrowestField, away / fullZoomDistance);
    object().get<Camera>()->lens.fieldOfView = fieldOfView;
    playZoomSound(fieldOfView);
    object().setPosition(cameraFreePos);
    object().lookAt(target->position());
}

void CameraMove::playZoomSound(float fieldOfView) {
    const bool wasWide = std::exchange(playZoom, fieldOfView > zoomHeardAt);
    const bool wasNarrow = std::exchange(playDeZoom, fieldOfView < deZoomHeardAt);
    if ((wasWide && !playZoom) || (wasNarrow && !playDeZoom)) object().get<SoundSource>()->play();
}

}  // namespace game
