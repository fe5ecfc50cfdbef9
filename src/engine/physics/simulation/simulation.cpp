// Keeping volumes and bodies in line with their objects. The step is in simulation_step.cpp.
#include "engine/physics/simulation/simulation.h"

#include "engine/physics/simulation/convert.h"
#include "engine/physics/simulation/vehicle.h"
#include "engine/scene/object.h"

namespace engine {
namespace {

// As many new volumes as this mean that a scene has been loaded.
constexpr int manyVolumes = 200;

// Far from the origin, poses carry rounding errors of nearly this size.
constexpr float sameWithin = 2e-3f;

// The largest of four squared lengths, the shift of the origin and the change of each basis row,
// must stay under 2e-3 squared, 4e-6. So a shift of 0.001 counts as the same place and one of
// 0.003 does not.
bool isSame(const btTransform& a, const btTransform& b) {
    const btMatrix3x3 turn = a.getBasis() - b.getBasis();
    return std::max({a.getOrigin().distance2(b.getOrigin()), turn[0].length2(), turn[1].length2(),
                     turn[2].length2()}) < square(sameWithin);
}

// Of what the walk brings within the ray's reach, the nearest volume that counts and is hit.
std::optional<Hit> nearestHit(const Ray& ray, auto walk, auto counts) {
    std::optional<Hit> nearest;
    walk(reachOf(ray), [&](Volume& volume) {
        if (!counts(volume)) return;
        const auto hit = volume.hitBy(ray);
        // At equal distances the volume visited first stays.
        if (hit && (!nearest || hit->distance < nearest->distance)) nearest = hit;
    });
    return nearest;
}

std::optional<Hit> nearestHit(const auto& tree, const Ray& ray, auto counts) {
    const auto walk = [&](const btDbvtVolume& reach, auto visit) { tree.forEachIn(reach, visit); };
    return nearestHit(ray, walk, counts);
}

}  // namespace

Body* Simulation::bodyCarrying(const Object& object) const {
    for (const Object* above = &object; above; above = above->parent()) {
        if (const auto found = bodies_.find(above); found != bodies_.end()) return found->second;
    }
    return nullptr;
}

// Only registers the volume and marks it stale. It gets its shape, its body and its leaf in a tree
// when placeStaleVolumes next runs.
std::unique_ptr<Volume> Simulation::add(Collider& collider) {
    auto volume = std::make_unique<Volume>(collider, nextId_++);
    volumes_[volume->id] = volume.get();
    noteMoved(*volume);
    return volume;
}

void Simulation::remove(Volume& volume) {
    // Its id may still wait in stale_ or moved_; both are checked against volumes_ before use, so
    // erasing it here is enough.
    volumes_.erase(volume.id);
    // Comes before the trees let go of the volume, because wakeAround needs its leaf and bounds.
    unseat(volume);
    volume.isTrigger() ? triggers_.remove(volume) : solids_.remove(volume);
    contactLog_.forget(volume);
    triggerLog_.forget(volume);
}

void Simulation::noteMoved(Volume& volume) {
    if (!std::exchange(volume.stale, true)) stale_.push_back(volume.id);
}

// The body does not enter Bullet's world here. That is left to refresh, once the volumes it
// carries are seated.
void Simulation::add(Rigid& rigid) {
    rigids_.push_back(&rigid);
    rigid.begin();
    const Object& object = rigid.owner().object();
    bodies_[&object] = &rigid.owner();
    for (const Ref<Collider>& collider : object.findAllBelow<Collider>()) collider->onMoved();
}

void Simulation::remove(Rigid& rigid) {
    std::erase(rigids_, &rigid);
    // Must be gone before its volumes are placed again, so that bodyCarrying looks past it to the
    // next body above, or finds none and they become scenery.
    bodies_.erase(&rigid.owner().object());
    rigid.leaveWorld();
    // Goes through a copy, since unseat takes each volume off the rigid whose list this is.
    for (Volume* volume : std::vector(rigid.volumes())) {
        unseat(*volume);
        noteMoved(*volume);
    }
}

void Simulation::refresh() {
    // Volumes go first, so that a body enters the world with its compound already filled.
    placeStaleVolumes();
    for (Rigid* rigid : rigids_) {
        if (!rigid->isInWorld()) rigid->enterWorld(dynamics_.world());
    }
}

void Simulation::placeStaleVolumes() {
    int added = 0;
    for (const int id : stale_) {
        const auto found = volumes_.find(id);
        if (found == volumes_.end()) continue;
        // A volume without a leaf is in no tree yet and counts as new. This has to be read before
        // place, which files it.
        added += !found->second->leaf;
        place(*found->second);
    }
    stale_.clear();
    if (added < manyVolumes) return;
    solids_.balance();
    triggers_.balance();
    dynamics_.balanceScenery();
}

void Simulation::place(Volume& volume) {
    const Pose pose = volume.collider.object().pose();
    // Decides volume.rigid, on which both the scenery test and the choice of tree below depend.
    seat(volume, pose);
    const bool isScenery = !volume.rigid && !volume.isTrigger();
    // Wakes what lay against the old bounds, and the second call what lies at the new ones. For a
    // platform that jumps from height 0 to 5, that is first the crates left behind, then those it
    // arrives at.
    if (isScenery) wakeAround(volume);
    volume.moveTo(pose);
    volume.isTrigger() ? triggers_.place(volume) : solids_.place(volume);
    if (isScenery) {
        dynamics_.placeScenery(volume);
        wakeAround(volume);
        ++sceneryChanges_;
    }
    volume.stale = false;
    // The flag lasts until findOverlaps clears it, so a volume placed several times before then is
    // listed once.
    if (!std::exchange(volume.moved, true)) moved_.push_back(volume.id);
}

// Gives the volume its shape and its body, unless it has the right ones already.
void Simulation::seat(Volume& volume, const Pose& pose) {
    Body* body = bodyCarrying(volume.collider.object());
    Rigid* rigid = body ? &body->rigid() : nullptr;
    const auto seatOn = [&](const Body& carrier) {
        // The volume's frame in the carrier's axes. With no turn and no offset, a carrier at (10,
        // 0, 0) and a collider at (12, 1, 0) give a seat of (2, 1, 0).
        return toBullet(carrier.object().pose()).inverseTimes(toBullet(pose)) *
               shiftBy(volume.built.offset);
    };
    const bool isConvex = rigid || volume.isTrigger();
    const bool fits = volume.isBuiltFor(pose.scale, isConvex);
    // A collider on the body's own object cannot move on it, so its seat is known to hold.
    const auto keepsSeat = [&] {
        return volume.isTrigger() || &volume.collider.object() == &body->object() ||
               isSame(volume.seat, seatOn(*body));
    };
    // keepsSeat reads body, which is null when rigid is, so !rigid has to be asked first.
    if (fits && rigid == volume.rigid && (!rigid || keepsSeat())) return;
    unseat(volume);
    if (!fits) volume.build(pose.scale, isConvex);
    if (!rigid) return;
    // Worked out after build, because the seat includes the offset of the shape just built.
    volume.seat = seatOn(*body);
    rigid->add(volume);
}

void Simulation::unseat(Volume& volume) {
    if (!volume.isTrigger()) {
        wakeAround(volume);
        // Counts for a body's solid too, as it may be about to become scenery.
        ++sceneryChanges_;
    }
    dynamics_.removeScenery(volume);
    if (volume.rigid) volume.rigid->remove(volume);
}

// What rests on a thing must notice when it goes.
void Simulation::wakeAround(const Volume& volume) {
    if (!volume.leaf) return;
    btDbvtVolume around = volume.bounds;
    around.Expand(toBullet(Vec3(touchingGap)));
    solids_.bodies().forEachIn(around, [](Volume& near) {
        if (near.rigid) near.rigid->bullet().activate();
    });
    // Wheels reach further down than their body.
    for (Rigid* rigid : rigids_) {
        // A car's chassis can hang clear of the ground it stands on, so the search by bounds above
        // would miss it.
        if (rigid->hasVehicle() && Intersect(rigid->vehicle().reach(), around))
            rigid->bullet().activate();
    }
}

std::optional<Hit> Simulation::cast(const Ray& ray) {
    placeStaleVolumes();
    const auto counts = [&](const Volume& volume) { return hasLayer(ray.layers, volume.layer()); };
    const auto solid = nearestHit(solids_, ray, counts);
    const auto triggers = [&](const btDbvtVolume& reach, auto visit) {
        triggers_.forEachIn(reach, ray.layers, visit);
    };
    const auto trigger = nearestHit(ray, triggers, counts);
    // On a tie the solid wins: with both at 3 the solid is returned, with the trigger at 2 the
    // trigger.
    return trigger && (!solid || trigger->distance < solid->distance) ? trigger : solid;
}

bool Simulation::bears(const Volume& volume, const Rigid& vehicle, int layer) const {
    return volume.rigid != &vehicle && layers.meet(layer, volume.layer());
}

// Places no stale volumes itself; between steps, groundUnderNow does that first.
std::optional<Hit> Simulation::groundUnder(const Ray& ray, const Rigid& vehicle, int layer) {
    return nearestHit(solids_, ray,
                      [&](const Volume& volume) { return bears(volume, vehicle, layer); });
}

void Simulation::gatherFooting(const btDbvtVolume& reach, const Rigid& vehicle, int layer,
                               Footing& footing) {
    const Footing::Sight sight{
        .sceneryChanges = sceneryChanges_, .layerChanges = layers.changes(), .layer = layer};
    if (!footing.keepsScenery(reach, sight)) {
        btDbvtVolume region = reach;
        // Scenery is gathered from a box wider than was asked for, so that it can serve later
        // calls; bodies are gathered anew in each call, from the reach alone.
        region.Expand(toBullet(Vec3(Footing::room)));
        footing.beginScenery(region, sight);
        solids_.scenery().forEachIn(region, [&](Volume& volume) {
            // A volume that has joined a body stays in the scenery tree until it is next placed,
            // so the tree alone does not settle what it is.
            if (!volume.rigid && bears(volume, vehicle, layer)) footing.addScenery(volume);
        });
    }
    solids_.bodies().forEachIn(reach, [&](Volume& volume) {
        if (volume.rigid && bears(volume, vehicle, layer)) footing.addBody(volume);
    });
    footing.finish();
}

std::optional<Hit> Simulation::groundUnderNow(const Ray& ray, const Rigid& vehicle, int layer) {
    placeStaleVolumes();
    return groundUnder(ray, vehicle, layer);
}

}  // namespace engine
