// Fits the scripts that hunt a target with their marker and its captions.
#pragma once

#include "content/missions/kit/mission_builder.h"
#include "content/screens/mission_displays.h"
#include "game/missions/pursuit/capture_mission.h"

namespace content {

// The marker shows while `body` is in view.
TargetMarker markTarget(MissionBuilder& mission, TargetWatch& script, MeshView& body);

struct Capture {
    float seconds;
    float range = 0;  // metres from the camera, which is up to 15 m behind the helicopter
};

void equipForCapture(MissionBuilder& mission, CaptureMission& script, MeshView& body,
                     Capture capture);

// "Beacon", riding on a vehicle at about the height of its roof.
Object& beaconOn(MissionBuilder& mission, Object& vehicle);

}  // namespace content
