/*
 * Switches objects on and off by distance while the refresh pulse is up, and does nothing in other
 * frames. ManageObject measures from the camera to each marked object and sets its state at every
 * pulse. ManageObjectDetail measures once for a whole group and acts only when the answer changes.
 * Both take their limit from Config::ObjectDistance, which ManageQuality sets.
 */
#include "game/world/quality/manage_object.h"

#include <utility>

#include "engine/scene/world.h"
#include "game/core/state/phase.h"
#include "game/core/utilities/orrin_utils.h"

namespace game {
namespace {

template <class Marker>
std::vector<Ref<Object>> objectsMarked() {
    std::vector<Ref<Object>> objects;
    for (const Ref<Marker>& marker : world().findAll<Marker>())
        objects.push_back(&marker->object());
    return objects;
}

}  // namespace

void ManageObject::onCreate() {
    // The lists are made once, so objects marked later are not switched.
    allObjects = objectsMarked<DistanceObject>();
    allObjectsMini = objectsMarked<DistanceObjectMini>();
    allObjectsMission = objectsMarked<DistanceObjectMission>();
    player = findObject("Main Camera");
}

void ManageObject::onFrame() {
    if (!Config::refreshObjectQuality) return;
    switchAll(allObjects, Config::ObjectDistance);
    // With an ObjectDistance of 300, these are switched off beyond 100.
    switchAll(allObjectsMini, Config::ObjectDistance / 3);
    if (Config::MissionStep == Config::mstepNone)
        switchAll(allObjectsMission, Config::ObjectDistance);
}

void ManageObject::switchAll(const std::vector<Ref<Object>>& objects, float limit) const {
    for (const Ref<Object>& marked : objects) {
        // Objects destroyed since the lists were made are passed over.
        if (marked)
            marked->setActive(OrrinUtils::DistanceFast(marked->position(), player->position()) <=
                              limit);
    }
}

void ManageObjectDetail::onFrame() {
    if (!Config::refreshObjectQuality || !player) return;
    const bool near = OrrinUtils::DistanceFast(player->position(), object().position()) <
                      Config::ObjectDistance * DistanceMult;
    // isActive starts as true, so a group that is far at the first pulse is switched off then,
    // while a near one is not touched.
    if (std::exchange(isActive, near) != near) ActiveAll(near);
}

void ManageObjectDetail::ActiveAll(bool yes) {
    for (const Ref<Object>& member : allActive) member->setActive(yes);
}

}  // namespace game
