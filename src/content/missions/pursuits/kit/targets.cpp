/*
 * Connects a target's mesh and its on-screen marker to the scripts that watch or capture it.
 * Capturing builds on plain marking, so a capture script needs only the one call.
 */
#include "content/missions/pursuits/kit/targets.h"

#include "engine/render/mesh_view.h"

namespace content {

TargetMarker markTarget(MissionBuilder& mission, TargetWatch& script, MeshView& body) {
    const TargetMarker marker = addTargetMarker(mission.object());
    script.capture = marker.capture;
    script.targetUI = marker.brackets;
    script.distanceText = marker.distanceText;
    script.bodyFix = body;
    return marker;
}

void equipForCapture(MissionBuilder& mission, CaptureMission& script, MeshView& body,
                     Capture capture) {
    script.capturingText = markTarget(mission, script, body).capturingText;
    script.audioOk = mission.sound(sounds::success);
    // A rate for a total of 100: 25 seconds give 4 per second. The seconds must not be zero.
    script.speedAdd = 100 / capture.seconds;
    script.minDistance = capture.range;
}

Object& beaconOn(MissionBuilder& mission, Object& vehicle) {
    return mission.beacon(vehicle.position() + worldUp, &vehicle);
}

}  // namespace content
