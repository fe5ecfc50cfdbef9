// Bullet's world, set up for this engine. It holds bodies and solid scenery, but no triggers.
#pragma once

#include <vector>

#include <btBulletDynamicsCommon.h>

#include "engine/physics/simulation/mesh_clearance.h"
#include "engine/physics/simulation/volume.h"

namespace engine {

// Solids closer than this are in contact.
inline constexpr float touchingGap = 0.02f;

// Two volumes, by their ids, that touch or overlap. The first has the lower id.
struct Meeting {
    std::pair<int, int> ids;
    Vec3 point{0};
    // Toward the first.
    Vec3 normal{0};
    float gap = 0;
};

// Bullet's own take 4 MiB. When one is full, it goes on with the heap.
inline btDefaultCollisionConstructionInfo smallPools() {
    btDefaultCollisionConstructionInfo pools;
    pools.m_defaultMaxPersistentManifoldPoolSize = pools.m_defaultMaxCollisionAlgorithmPoolSize =
        512;
    return pools;
}

class Dynamics {
public:
    Dynamics();

    btDiscreteDynamicsWorld& world() { return world_; }

    // Scenery is known only to the broad phase: the world would visit it several times a step.
    void placeScenery(Volume& volume);
    void removeScenery(Volume& volume);
    void balanceScenery();

    void step(float seconds);

    // One for each pair of solid volumes in contact, in order of their ids.
    void collectContacts(std::vector<Meeting>& contacts) const;

    bool overlap(Volume& first, Volume& second);

    // Whether the scenery was found, when the body last met it, to have no triangle near any of
    // `region` about the body: then nothing within it can meet the scenery.
    bool keepsClear(const btCollisionObject& body, const Volume& scenery,
                    const btDbvtVolume& region) const {
        return dispatcher_.clearances.keepsClear(body, scenery.placed, region);
    }

private:
    struct BulletWorld : btDiscreteDynamicsWorld {
        using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

        // Each Rigid works this out itself, because it can tell a move from a teleport.
        void saveKinematicState(btScalar) override {}
    };

    // Knows which bodies stand clear of which meshes.
    struct Dispatcher : btCollisionDispatcher {
        using btCollisionDispatcher::btCollisionDispatcher;

        MeshClearances clearances;
    };

    static void meetUnlessClear(btBroadphasePair& pair, btCollisionDispatcher& dispatcher,
                                const btDispatcherInfo& info);

    btDefaultCollisionConfiguration configuration_{smallPools()};
    Dispatcher dispatcher_{&configuration_};
    btDbvtBroadphase broadPhase_;
    btSequentialImpulseConstraintSolver solver_;
    BulletWorld world_{&dispatcher_, &broadPhase_, &solver_, &configuration_};
};

}  // namespace engine
