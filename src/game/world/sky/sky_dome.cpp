/*
 * onCreate moves the sky to its own layer and adds a camera for that layer, and afterFrame gives
 * that camera the rotation and field of view of the scene's.
 */
#include "game/world/sky/sky_dome.h"

#include "engine/log.h"
#include "engine/scene/clock.h"
#include "engine/scene/routine.h"

namespace game {

void SkyDome::onCreate() {
    if (skySpeed > 0 && syncSky) startRoutine(SkyRotation());
    if (skySpeed > 0 && !syncSky) {
        logInfo("The SkyDome sky rotation has been disabled because you have syncSky disabled!");
    }
    if (cameras.empty()) {
        logInfo("No cameras are attached to SkyDome! Disabling SkyDome..");
        setEnabled(false);
    }
    object().layer = skyBoxLayer;
    skyCamera = &object().addChild("SkyboxCamera");
    skyCamera->add<Camera>(
        {.depth = -10, .clearing = Clearing::solidColor, .layers = maskOf(skyBoxLayer)});
    for (const Ref<Camera>& camera : cameras) {
        // A full clear would wipe out the sky that has already been drawn.
        if (camera) camera->clearing = Clearing::depthOnly;
    }
}

void SkyDome::afterFrame() {
    for (const Ref<Camera>& camera : cameras) {
        // Of several enabled cameras, the last in the list decides.
        if (!camera || !camera->isEnabled()) continue;
        skyCamera->setRotation(camera->object().drawnPose().rotation);
        skyCamera->get<Camera>()->lens.fieldOfView = camera->lens.fieldOfView;
    }
}

Routine SkyDome::SkyRotation() {
    while (true) {
        // Multiplying from the left turns the model about the world's vertical, even if it is
        // tilted.
        object().setRotation(fromHeading(skySpeed * frameTime()) * object().rotation());
        co_await nextFrame();
    }
}

}  // namespace game
