/*
 * Registers a scene for each map and, when one is opened, assembles it from the map's data.
 * Registration stores functions only; buildFlightScene does the work later. It sets up layers,
 * start-up objects and camera, then the map with its traffic and stars, and last the missions,
 * dialogs and controls. These last steps pass results on through the ManageMission, so their order
 * matters.
 */
#include "content/scenes/flight_scene.h"

#include "content/garage/hangar_pad.h"
#include "content/maps/canyon/canyon.h"
#include "content/maps/coast/coast.h"
#include "content/scenes/bonus_stars.h"
#include "content/scenes/layer_matrix.h"
#include "content/scenes/start_pads.h"
#include "content/screens/dialogs.h"
#include "content/screens/flight_interface.h"
#include "content/sounds/sounds.h"
#include "content/vehicles/traffic.h"
#include "engine/audio/sound_listener.h"
#include "engine/audio/sound_source.h"
#include "engine/render/camera.h"
#include "engine/render/effects/lens_flare.h"
#include "engine/scene/scenes.h"
#include "game/core/diagnostics/fps.h"
#include "game/core/flow/manage_mission.h"
#include "game/core/startup/start_up.h"
#include "game/helicopter/camera/camera_move.h"
#include "game/helicopter/controls/control_settings.h"
#include "game/interface/localisation/zq_localization.h"
#include "game/menus/garage/garage_analytics.h"
#include "game/world/quality/manage_quality.h"

namespace content {
namespace {

// Gentle near the middle, for fine work with a thumb.
ResponseCurves responseCurves() {
    // Half a push gives 0.4 of the effect, while a full push still gives all of it.
    const Curve gentle{{0, 0}, {0.5f, 0.4f}, {1, 1}};
    // The first 0.08 of a tilt does nothing, so a slightly unsteady hand does not steer.
    const Curve withRestingZone{{0, 0}, {0.08f, 0}, {0.5f, 0.4f}, {1, 1}};
    return {.FORWARD_CURVE = gentle,
            .TURN_CURVE = gentle,
            .STRAFE_CURVE = gentle,
            .GYRO_CURVE = withRestingZone};
}

void addStartUp(const Map& map) {
    createObject("Localization").add<ZQLocalization>();
    StartUp& startUp = createObject("StartUp").add<StartUp>();
    startUp.initCAR = true;
    startUp.MapN = map.number;
    // The map gives a spot on the ground, and atRest raises it to the helicopter's pivot.
    startUp.defPos = atRest(map.start);
    createObject("GarageAnalytics").add<GarageAnalytics>();
}

void addCamera(const Map& map) {
    Object& camera = createObject("CameraRig").addChild("Main Camera", map.start.above(5).pose());
    camera.tag = mainCameraTag;
    camera.add<Camera>();
    camera.add<FlareLayer>();
    camera.add<SoundListener>();
    camera.add<SoundSource>({.clip = sounds::whoosh()});
    camera.add<ControlSettings>(responseCurves());
    camera.add<CameraMove>({.DistanceDefault = 10, .AngleDefault = 14, .UpDefault = 2.7f});
    addTextLayer(camera);
}

ManageMission& addMissionManager(const Map& map) {
    Object& missions = createObject("Missions");
    missions.add<SoundSource>({.clip = sounds::padChime()});
    ManageMission& manager = missions.add<ManageMission>();
    manager.mapN = map.number;
    // The manager must exist by now, as the pads are hung below its object and the tutorial's pad
    // is stored in it.
    addStartPads(manager, map);
    addHangarPad(missions, map.hangarSpot);
    return manager;
}

void buildFlightScene(const Map& map) {
    setLayerMatrix();
    addStartUp(map);
    addCamera(map);
    Object& monitors = createObject("Fps");
    monitors.add<ManageQuality>();
    monitors.add<Fps>();
    map.build();
    addTraffic(map.roads);
    addBonusStars(map);
    ManageMission& manager = addMissionManager(map);
    // Has to come before the controls, because it fills in the garageButton that they are given,
    // and before the records, which are found through the pause box.
    addDialogs(manager);
    ToolBoard& board = addFlightControls(
        {.map = map.number, .mapPicture = map.minimap(), .garageButton = manager.garageButton});
    storeRecordsOnDialogs(manager, board);
}

// The map is only asked for when its scene is, so that launching does not wait for it.
void registerFlightScene(std::string name, const Map& (*map)()) {
    // The function pointer is captured by value, since the parameter is gone by the time either
    // function runs.
    scenes().add({.name = std::move(name),
                  .build = [map] { buildFlightScene(map()); },
                  .prepare = [map] { map().prepare(); }});
}

}  // namespace

void registerFlightScenes() {
    // The digit is written by hand, while the scene itself works with map.number, so the two must
    // agree.
    registerFlightScene("FreeFlight1", coast::map);
    registerFlightScene("FreeFlight2", canyon::map);
}

}  // namespace content
