#include "engine/physics/simulation/convert.h"
#include "engine/physics/simulation/ground_clearance.h"
#include "engine/physics/simulation/ground_leap.h"
#include "engine/physics/simulation/simulation.h"

namespace engine {
namespace {

// How deep a body that was caught leaping is left in the obstacle: enough to make a contact.
constexpr float caughtDepth = 0.05f;

bool listensToTriggers(const Object& object) {
    return object.listensTo(Callback::triggerBegin) || object.listensTo(Callback::triggerStay) ||
           object.listensTo(Callback::triggerEnd);
}

bool isListenedTo(const Volume& volume) {
    return listensToTriggers(volume.collider.object()) ||
           (volume.rigid && listensToTriggers(volume.rigid->owner().object()));
}

}  // namespace

void Simulation::step(float seconds) {
    refresh();
    moveBodies(seconds);
    dynamics_.collectContacts(contacts_);
    findOverlaps();
    contactLog_.report(contacts_);
    triggerLog_.report(overlaps_);
}

void Simulation::moveBodies(float seconds) {
    for (Rigid* rigid : rigids_) rigid->followObject(seconds);
    for (Rigid* rigid : rigids_) rigid->leadHangers(seconds);
    for (Rigid* rigid : rigids_) rigid->applyForces(seconds);
    dynamics_.step(seconds);
    for (Rigid* rigid : rigids_) rigid->finishMove();
    placeStaleVolumes();
    for (Rigid* rigid : rigids_) {
        // Holding back one end of a joint would only tear it.
        if (rigid->isMoving() && rigid->links.empty()) stopAtObstacles(*rigid);
    }
    placeStaleVolumes();
}

// Bullet's own guard against tunnelling does nothing for a compound.
void Simulation::stopAtObstacles(Rigid& rigid) {
    const btVector3 move = rigid.lastMove();
    if (move.length() < caughtDepth) return;
    float allowed = 1;
    for (Volume* volume : rigid.solids()) {
        if (move.length() < volume->halfThickness) continue;
        volume->leap = move;
        const btDbvtVolume way = volume->sweptBounds();
        solids_.forEachIn(way, [&](Volume& obstacle) {
            if (!mayMeet(*volume, obstacle)) return;
            if (passesClear(*volume, way, obstacle)) return;
            const auto hit = volume->leapsInto(obstacle);
            const float approach = hit ? -dot(fromBullet(move), hit->normal) : 0;
            if (approach > 0) allowed = std::min(allowed, hit->distance + caughtDepth / approach);
        });
    }
    if (allowed == 1) return;
    rigid.shift(move * (allowed - 1));
    for (Volume* volume : rigid.solids()) {
        if (volume->leap) *volume->leap *= allowed;
    }
}

// Whether the volume's leap, whose way it covers, keeps so clear of the obstacle that a sweep along
// it could meet nothing, or ends so shallow in the ground that the sweep need not look: known from
// the ground's heights, or from what the last contact test of the body and a mesh found.
bool Simulation::passesClear(const Volume& volume, const btDbvtVolume& way,
                             const Volume& obstacle) const {
    if (obstacle.isGround())
        return passesClearOf(way, obstacle) || leapEndsShallowIn(volume, obstacle);
    return dynamics_.keepsClear(volume.rigid->bullet(), obstacle, way);
}

void Simulation::findOverlaps() {
    overlaps_.clear();
    triggerLog_.forEachOpen([&](const Meeting& touch) {
        const bool moved =
            volumes_.at(touch.ids.first)->moved || volumes_.at(touch.ids.second)->moved;
        if (!moved) overlaps_.push_back(touch);
    });
    std::erase_if(moved_, [&](int id) { return !volumes_.contains(id); });
    for (const int id : moved_) findOverlapsOf(*volumes_.at(id));
    for (const int id : moved_) {
        Volume& volume = *volumes_.at(id);
        volume.moved = false;
        volume.leap.reset();
    }
    moved_.clear();
    std::ranges::sort(overlaps_, {}, &Meeting::ids);
    overlaps_.erase(std::ranges::unique(overlaps_, {}, &Meeting::ids).begin(), overlaps_.end());
}

void Simulation::findOverlapsOf(Volume& volume) {
    const auto test = [&](Volume& other) {
        if (other.isGround() || isTestedByOther(volume, other) || !mayMeet(volume, other)) return;
        if (!isListenedTo(volume) && !isListenedTo(other)) return;
        if (dynamics_.overlap(volume, other) || volume.leapsInto(other)) {
            overlaps_.push_back({.ids = std::minmax(volume.id, other.id)});
        }
    };
    if (!volume.isGround()) {
        triggers_.forEachIn(volume.sweptBounds(), layers.meetsOf(volume.layer()), test);
    }
    if (volume.isTrigger()) solids_.forEachIn(volume.bounds, test);
}

// A pair of which both have moved is tested once. A solid's search covers its whole way, and so
// any trigger that finds it; of two triggers, the older searches.
bool Simulation::isTestedByOther(const Volume& searcher, const Volume& found) const {
    if (!searcher.isTrigger() || !found.moved) return false;
    return !found.isTrigger() || found.id < searcher.id;
}

bool Simulation::mayMeet(const Volume& first, const Volume& second) const {
    const bool together = &first == &second || (first.rigid && first.rigid == second.rigid);
    return !together && layers.meet(first.layer(), second.layer());
}

}  // namespace engine
