// What the simulation keeps of a connected Joint. Its Bullet constraint exists only while both
// bodies are in the world, and is made anew whenever one of them has changed.
#pragma once

#include "engine/physics/joint.h"
#include "engine/physics/simulation/rigid.h"

namespace engine {

class Link {
public:
    Link(const JointDef& def, Rigid& own, Rigid& other);
    ~Link();

    Rigid& endOpposite(const Rigid& end) const { return &end == own_ ? *other_ : *own_; }

    void bind(btDiscreteDynamicsWorld& world);
    void unbind();

    // For good: one of the bodies is going away.
    void sever();

private:
    std::unique_ptr<btTypedConstraint> makeConstraint() const;

    JointKind kind_;
    Rigid* own_;
    Rigid* other_;
    // The joint's frame, from each body's object. A hinge turns about its z axis.
    btTransform inOwn_;
    btTransform inOther_;
    btDiscreteDynamicsWorld* world_ = nullptr;
    std::unique_ptr<btTypedConstraint> constraint_;
};

}  // namespace engine
