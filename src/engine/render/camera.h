// An eye on an object, looking along its forward axis. Every running camera is drawn each frame,
// lowest depth first. Its geometry needs no screen. Screen points are pixels from the bottom left.
#pragma once

#include "engine/math/rect.h"
#include "engine/render/enrolled.h"
#include "engine/render/texture.h"
#include "engine/render/view.h"
#include "engine/scene/object.h"

namespace engine {

inline constexpr std::string_view mainCameraTag = "MainCamera";

enum class Clearing {
    sky,  // keeps what earlier cameras have drawn; if there were none, shows the atmosphere's sky
    solidColor,
    depthOnly,
};

struct CameraSettings {
    Lens lens;
    float depth = 0;
    Clearing clearing = Clearing::sky;
    Color background = colors::black;  // for Clearing::solidColor
    LayerMask layers = allLayers;
    std::array<float, layerCount> cullDistances{};  // by layer; 0 means the far plane
    Rect viewport{0, 0, 1, 1};                      // fractions of the target, from the bottom left
    SharedTexture target;                           // none: the screen
};

class Camera : public Component, public CameraSettings, public Enrolled<Camera> {
public:
    using Definition = CameraSettings;
    static constexpr int priority = enginePriority;

    explicit Camera(Definition definition = {}) : CameraSettings(std::move(definition)) {}

    View view() const;

    // The viewport in pixels of the target, from the bottom left.
    Rect area() const;
    Vec2 targetSize() const;

    // How far away it shows things of a layer: negative for a layer that it does not show.
    float reachOn(int layer) const;

    // z is the distance ahead of the camera, and negative behind it.
    Vec3 toViewport(Vec3 point) const { return view().toViewport(point); }
    Vec3 toScreen(Vec3 point) const;
    Sightline throughScreen(Vec2 screenPoint) const;
};

// The oldest running camera on an object with mainCameraTag.
Ref<Camera> findMainCamera();

}  // namespace engine
