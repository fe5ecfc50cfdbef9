/*
 * Keeps a record for each tracked object with its blip. Requests to track or stop tracking are
 * queued, and onFrame applies them after it has refreshed the existing blips. onStep turns the
 * beam and, whenever RadarSpeed seconds have gathered, marks the records dirty; in Realistic mode
 * that mark is what lets refresh move a blip once the beam has passed it.
 */
#include "game/interface/radar/radar_controller.h"

#include <mutex>
#include <utility>

#include "engine/scene/clock.h"
#include "game/interface/radar/blip_controller.h"
#include "game/interface/radar/player_radar.h"

namespace game {
namespace {

// Requests waiting behind a lock. takeAll empties the list in one move, so its entries are worked
// through without holding the mutex, and a request made meanwhile waits for the next call.
class PendingList {
public:
    void add(TrackedObject& tracked) {
        const std::scoped_lock lock(mutex_);
        entries_.push_back(tracked);
    }

    std::vector<Ref<TrackedObject>> takeAll() {
        const std::scoped_lock lock(mutex_);
        return std::exchange(entries_, {});
    }

private:
    std::mutex mutex_;
    std::vector<Ref<TrackedObject>> entries_;
};

PendingList objectsToTrack;
PendingList objectsToStopTracking;

// Counter-clockwise from east.
float angleOnDisc(Vec3 point) {
    // atan2 gives negative angles below the centre; a point straight down comes out as -90 and is
    // wrapped to 270, to compare with the beam's angle.
    return wrap(toDegrees(std::atan2(point.y, point.x)), 360);
}

}  // namespace

void RadarController::RegisterTrackedObject(TrackedObject& trackedObject) {
    objectsToTrack.add(trackedObject);
}

void RadarController::UnregisterTrackedObject(TrackedObject& trackedObject) {
    objectsToStopTracking.add(trackedObject);
}

// What an earlier scene left pending is dropped.
void RadarController::onCreate() {
    objectsToTrack.takeAll();
    objectsToStopTracking.takeAll();
}

void RadarController::beforeFirstFrame() {
    if (copterradar) radaro = object().get<playerRadar>();
    RadarCenter = findObject("Main Camera");
}

void RadarController::onStep() {
    Beam->turnBy({0, 0, -BeamSpeed});
    // With a RadarSpeed of 0 this test fails at once, and the records are marked in every physics
    // step.
    if (nowspeed < RadarSpeed) {
        nowspeed += stepTime;
        return;
    }
    nowspeed = 0;
    if (copterradar) radaro->sfxRadar();
    for (BlipContainer& record : trackedObjects) record.dirty = true;
}

void RadarController::onFrame() {
    for (BlipContainer& record : trackedObjects) {
        if (record.trackedObject) refresh(record);
    }
    for (const Ref<TrackedObject>& tracked : objectsToTrack.takeAll()) {
        if (tracked) addBlip(*tracked);
    }
    // Removals come after additions, so an object registered and unregistered between two frames
    // ends up without a blip.
    for (const Ref<TrackedObject>& tracked : objectsToStopTracking.takeAll()) removeBlip(tracked);
}

void RadarController::refresh(BlipContainer& record) const {
    const Vec2 offset = onMap(record.trackedObject->object().position() - RadarCenter->position());
    // The record and its dirty mark stay, so the blip can return when the object comes back into
    // range.
    if (length(offset) >= RadarRange) return record.blip->setActive(false);

    // Scales metres to the disc: with a range of 40, an object 20 metres away lies 1.25 units from
    // the centre.
    Vec3 place(offset * (discRadius / RadarRange), 0);
    if (!FixedRadarRotation) place = aboutAxis(worldForward, RadarCenter->heading()) * place;

    const bool realistic = RadarMode == RadarModes::Realistic;
    // The beam turns clockwise, so its angle falls and it has passed the blips at greater angles.
    // With the beam at 90, a blip at 120 is refreshed and one at 60 waits.
    const bool swept = record.dirty && angleOnDisc(place) > anglesOf(Beam->localRotation()).z;
    if (realistic && !swept) return;

    record.blip->setActive(true);
    record.blip->setLocalPosition(place);
    // Clearing the mark limits a blip to one flash for each refresh.
    record.dirty = false;
    if (!realistic) return;
    BlipController& look = *record.blip->get<BlipController>();
    look.EnableStretcher();
    look.SetOpacityChange(BlipOpacityChange);
}

void RadarController::addBlip(TrackedObject& tracked) {
    // Registering an object again replaces its blip instead of adding a second one.
    removeBlip(tracked);
    const auto type = static_cast<std::size_t>(tracked.BlipType);
    // A type outside the templates, negative ones included since the cast makes them huge, falls
    // back to the first template.
    Object& blip =
        instantiate(blipTemplates[type < blipTemplates.size() ? type : 0], {.parent = &object()});
    blip.get<PictureWidget>()->color =
        tracked.OverrideBlipColor ? tracked.OverrideColor : DefaultBlipColor;
    blip.get<BlipController>()->setTrackedObject(tracked);
    blip.layer = Beam->layer;
    // Hidden until refresh has found the object in range and given the blip its place.
    blip.setActive(false);
    trackedObjects.push_back({tracked, blip});
}

// References to destroyed objects are all equal, so each of them removes the blip of one.
void RadarController::removeBlip(Ref<TrackedObject> tracked) {
    const auto record = std::ranges::find(trackedObjects, tracked, &BlipContainer::trackedObject);
    if (record == trackedObjects.end()) return;
    record->blip->destroy();
    trackedObjects.erase(record);
}

}  // namespace game
