/*
 * Hands the component to the radar's static queues, so it needs no reference to a radar.
 */
#include "game/interface/radar/tracked_object.h"

#include "game/interface/radar/radar_controller.h"

namespace game {

void TrackedObject::TrackObject() {
    RadarController::RegisterTrackedObject(*this);
}

void TrackedObject::DoNotTrackObject() {
    RadarController::UnregisterTrackedObject(*this);
}

}  // namespace game
