// Bullet meets a box with a height field by testing it against every triangle under its bounds, at
// some 20,000 instructions a step for a car that lies on the ground. The ground is flat between its
// points, so a box can only meet it with a corner, or where one of its points pokes into the box;
// this looks at those alone.
#pragma once

#include <BulletCollision/CollisionDispatch/btActivatingCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCollisionCreateFunc.h>
#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>

namespace engine {

class BoxOnGround : public btActivatingCollisionAlgorithm {
public:
    // Bodies are compounds, whose parts Bullet always puts first, so the other order is left to
    // its own test.
    static void meetBoxesWithGround(btCollisionDispatcher& dispatcher);

    BoxOnGround(const btCollisionAlgorithmConstructionInfo& info,
                const btCollisionObjectWrapper* box, const btCollisionObjectWrapper* ground);
    ~BoxOnGround() override;

    void processCollision(const btCollisionObjectWrapper* box,
                          const btCollisionObjectWrapper* ground, const btDispatcherInfo& info,
                          btManifoldResult* result) override;
    btScalar calculateTimeOfImpact(btCollisionObject*, btCollisionObject*, const btDispatcherInfo&,
                                   btManifoldResult*) override {
        return 1;
    }
    void getAllContactManifolds(btManifoldArray& manifolds) override {
        manifolds.push_back(manifold_);
    }

private:
    struct Maker : btCollisionAlgorithmCreateFunc {
        btCollisionAlgorithm* CreateCollisionAlgorithm(
            btCollisionAlgorithmConstructionInfo& info, const btCollisionObjectWrapper* box,
            const btCollisionObjectWrapper* ground) override;
    };

    btPersistentManifold* manifold_;
};

}  // namespace engine
