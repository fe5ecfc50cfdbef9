// The inside of the physics service. It keeps every live collider as a Volume among the solids or
// the triggers, whose trees answer rays and find triggers' overlaps, and every live body as a Rigid
// in Bullet's world.
// Only what has moved is looked at again, so scenery costs nothing in a step.
#pragma once

#include <vector>

#include "engine/physics/simulation/footing.h"
#include "engine/physics/simulation/layer_matrix.h"
#include "engine/physics/simulation/layered_trees.h"
#include "engine/physics/simulation/pair_log.h"
#include "engine/physics/simulation/rigid.h"
#include "engine/physics/simulation/solid_trees.h"

namespace engine {

class Simulation {
public:
    LayerMatrix layers;

    std::unique_ptr<Volume> add(Collider& collider);
    void remove(Volume& volume);
    void noteMoved(Volume& volume);

    void add(Rigid& rigid);
    void remove(Rigid& rigid);

    // The nearest running body on or above the object, or null.
    Body* bodyCarrying(const Object& object) const;

    // Brings volumes and bodies up to date with their objects.
    void refresh();

    void step(float seconds);

    std::optional<Hit> cast(const Ray& ray);

    // For a wheel: the nearest solid that is no part of its vehicle and meets its layer.
    std::optional<Hit> groundUnder(const Ray& ray, const Rigid& vehicle, int layer);
    // The same between steps, with colliders where their objects are now.
    std::optional<Hit> groundUnderNow(const Ray& ray, const Rigid& vehicle, int layer);
    // What groundUnder would look at for any ray within the bounds.
    void gatherFooting(const btDbvtVolume& reach, const Rigid& vehicle, int layer,
                       Footing& footing);

private:
    void placeStaleVolumes();
    void place(Volume& volume);
    void seat(Volume& volume, const Pose& pose);
    void unseat(Volume& volume);
    void wakeAround(const Volume& volume);

    void moveBodies(float seconds);
    void stopAtObstacles(Rigid& rigid);
    bool passesClear(const Volume& volume, const btDbvtVolume& way, const Volume& obstacle) const;
    void findOverlaps();
    void findOverlapsOf(Volume& volume);
    bool isTestedByOther(const Volume& searcher, const Volume& found) const;
    bool mayMeet(const Volume& first, const Volume& second) const;
    bool bears(const Volume& volume, const Rigid& vehicle, int layer) const;

    Dynamics dynamics_;
    SolidTrees solids_;
    LayeredTrees triggers_;
    VolumesById volumes_;
    std::vector<Rigid*> rigids_;
    // Counts every solid placed, moved or taken away that belongs to no body, and every solid
    // that joins or leaves a body, so that what was gathered of the scenery can tell it is old.
    int sceneryChanges_ = 0;
    std::unordered_map<const Object*, Body*> bodies_;
    int nextId_ = 0;

    // By id, so that a volume which goes away need not be searched for.
    std::vector<int> stale_;
    std::vector<int> moved_;

    std::vector<Meeting> contacts_;
    std::vector<Meeting> overlaps_;
    PairLog contactLog_{PairLog::Kind::contacts, volumes_};
    PairLog triggerLog_{PairLog::Kind::triggers, volumes_};
};

}  // namespace engine
