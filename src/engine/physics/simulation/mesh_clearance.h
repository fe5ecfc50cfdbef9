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
    // Whether the mesh, unchanged, was last found to have no triangle near any of `region`, which
    // lies about the body; then nothing within it can meet the mesh. This does not look at the
    // mesh itself.
    bool keepsClear(const btCollisionObject& body, const btCollisionObject& mesh,
                    const btDbvtVolume& region) const;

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
    // How far from the body a contact with the mesh may be, and the body's parts that it was
    // worked out for.
    struct Reach {
        const btCollisionShape* shape = nullptr;
        int revision = -1;
        float distance = 0;
    };
    // What the mesh was and where it stood when it was last looked at, and whether it then had no
    // triangle within `room`.
    struct Clearance {
        const btCollisionShape* shape;
        btTransform pose;
        bool isClear;
        btDbvtVolume room;
        Reach reach;
        // Steps left before a body found close to the mesh is looked at again.
        int waitingSteps = 0;
    };

    // With room for Bullet's contacts, and the mesh's margin. Bullet works its part out from the
    // body's bounds whenever it is asked, so it is kept while a compound body keeps its parts.
    static Reach contactReach(const btCollisionObject& body, const btCollisionShape& mesh,
                              const Clearance* known);
    // Of a solid volume's mesh.
    static Pair pairOf(const btCollisionObject& body, const btCollisionShape& mesh);
    // What is remembered of the mesh as it stands, if anything, from `clearances_`, which may be
    // constant.
    template <class Map>
    static auto* recordIn(Map& clearances, const btCollisionObject& body,
                          const btCollisionObject& mesh);

    std::unordered_map<Pair, Clearance, PairHash> clearances_;
};

}  // namespace engine
