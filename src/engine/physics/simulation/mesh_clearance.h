// Bullet walks a mesh's tree for every body whose bounds meet the mesh's, and the walls, roofs or
// trees of a town, each one mesh, meet every car's bounds in every step, mostly to find no
// triangle near it. This remembers, for each body and mesh, the room around the body in which the
// mesh has no triangle, and walks the tree again only once the body leaves that room or the mesh
// changes.
#pragma once

#include <unordered_map>

#include <btBulletCollisionCommon.h>

namespace engine {

class MeshClearances {
public:
    // Whether no triangle of the mesh, which is a solid volume's, is near enough to any part of
    // the body for a contact, or for one that it had to last.
    bool isClear(const btCollisionObject& body, const btCollisionObject& mesh);

private:
    struct Pair {
        const btCollisionObject* body;
        int mesh;

        bool operator==(const Pair&) const = default;
    };
    struct PairHash {
        std::size_t operator()(const Pair& pair) const {
            return std::hash<const void*>()(pair.body) ^ std::hash<int>()(pair.mesh) * 31;
        }
    };
    // What the mesh was and where it stood when it was last looked at, and whether it then had no
    // triangle within `room`.
    struct Clearance {
        const btCollisionShape* shape;
        btTransform pose;
        bool isClear;
        btDbvtVolume room;
        // Steps left before a body found close to the mesh is looked at again.
        int waitingSteps = 0;
    };

    std::unordered_map<Pair, Clearance, PairHash> clearances_;
};

}  // namespace engine
