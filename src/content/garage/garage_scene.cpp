/*
 * Builds the garage scene: the hangar with its camera, one exhibit per helicopter, and the screen
 * over them. The CamGarage on the camera is the hub: it receives the exhibits first, and the
 * screen then reads them and fills in its other references. Each exhibit nests a scaled stage, a
 * shadow and a pivot that holds the model.
 */
#include "content/garage/garage_scene.h"

#include "content/garage/garage_screen.h"
#include "content/garage/hangar.h"
#include "content/helicopters/fleet.h"
#include "content/helicopters/helicopter_model.h"
#include "content/helicopters/kit/airframe.h"
#include "content/helicopters/shadow.h"
#include "content/screens/flight_interface.h"
#include "content/sounds/sounds.h"
#include "engine/audio/sound_source.h"
#include "engine/scene/scenes.h"
#include "game/core/stars/check_complete_levels.h"
#include "game/core/state/progress.h"
#include "game/interface/localisation/zq_localization.h"
#include "game/menus/garage/cam_garage.h"

namespace content {
namespace {

// Each is drawn a little toward this size, so that the small fill the stage and the large fit it.
constexpr float stageLength = 9.4f;
constexpr float stageHeight = 3.7f;

Pose poseOnStage(const Airframe& frame) {
    const Bounds bounds = (frame.paint + frame.trim).bounds();
    const float scale = std::min(stageLength / bounds.size().z, stageHeight / bounds.size().y);
    // Goes 60% of the way to centring the body: at scale 0.8, a centre 1 m off is moved 0.48 and
    // stays 0.32 off.
    return {.position = -flat(bounds.centre()) * scale * 0.6f, .scale = Vec3(scale)};
}

Object& createExhibit(int number) {
    const Airframe& frame = airframeOf(number);
    Object& exhibit = createObject("Heli" + std::to_string(number));
    Object& stage = exhibit.addChild("Stage", poseOnStage(frame));
    addBodyShadow(stage, frame);

    CarDescription description = helicopterType(number).description();
    // The rest height is in the model's own measure, as the stage above it applies the scale.
    Object& pivot = stage.addChild("Pivot", {worldUp * helicopterRestHeight});
    // The paint exists once the model is built, so this must come before the description is handed
    // to CarInfo.
    description.MainTexture = addIdlingHelicopter(pivot, number, description.defaultColor).paint;
    exhibit.add<CarInfo>(description);
    return exhibit;
}

void buildGarage() {
    createObject("Localization").add<ZQLocalization>();
    createObject("GarageAnalyticsTest").add<checkCompleteLevels>();

    Object& camera = buildHangar();
    camera.add<SoundSource>({.clip = sounds::menuTune(), .loop = true});
    CamGarage& garage = camera.add<CamGarage>();
    garage.Target = {0, 1.45f, 0};
    garage.DistanceDefault = hangarViewingDistance;
    for (int number = 1; number <= helicopterCount; ++number)
        garage.allCars.emplace_back(createExhibit(number));
    // Must follow the loop above, since the title lays out one dot for each entry in allCars.
    addGarageScreen(garage);
    addToast();
}

}  // namespace

// Stores the builder under its name; nothing is built until the scene is loaded.
void registerGarageScene() {
    scenes().add({"Garage", buildGarage});
}

}  // namespace content
