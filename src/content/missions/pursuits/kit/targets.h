// Fits the scripts that hunt a target with their marker and its captions.
#pragma once

#include "content/missions/kit/mission_builder.h"
#include "content/missions/kit/mission_definition.h"
#include "content/screens/mission_displays.h"
#include "game/missions/pursuit/capture_mission.h"

namespace content {

// Looks over the helicopter, which would otherwise hide just what it is following.
inline constexpr MissionCamera pursuitCamera{.angle = 19, .aimHeight = 3.3f, .aimRight = 2.2f};
// Steeper, for a boat that is followed from close above.
inline constexpr MissionCamera overheadPursuitCamera{.angle = 38, .aimHeight = 3.3f, .aimRight = 4};
// Further aside, for a car that is followed from close behind, where it lies in line with the tail.
inline constexpr MissionCamera asidePursuitCamera{.angle = 19, .aimHeight = 3.3f, .aimRight = 5};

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
