// On the root of a sky model. A camera of its own draws the sky first, from the model's middle and
// turned like the scene's camera, so that the sky never comes nearer.
#pragma once

#include "engine/render/camera.h"
#include "game/prelude.h"

namespace game {

struct SkyDomeSettings {
    std::vector<Ref<Camera>> cameras;  // those that look at the world
    float skySpeed = 0;                // degrees a second about the vertical
    bool syncSky = true;               // allows that turning
    int skyBoxLayer = 8;
};

class SkyDome : public Component, public SkyDomeSettings {
public:
    using Definition = SkyDomeSettings;

    explicit SkyDome(Definition definition) : SkyDomeSettings(std::move(definition)) {}

    Ref<Object> skyCamera;

    void onCreate() override;

    // After the frame, when both the sky and the scene's cameras have been turned.
    void afterFrame() override;

private:
    Routine SkyRotation();
};

}  // namespace game
