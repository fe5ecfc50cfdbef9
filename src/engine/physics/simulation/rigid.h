// What the simulation keeps of a Body: a Bullet body whose shape is a compound of the solid
// volumes that move with it. Bullet's frame is at the centre of mass, the object's at its pivot.
#pragma once

#include <vector>

#include <btBulletDynamicsCommon.h>

#include "engine/physics/body.h"
#include "engine/physics/simulation/volume.h"

namespace engine {

class Link;
class Vehicle;

class Rigid {
public:
    Rigid(Body& owner, const BodyDef& def);
    ~Rigid();

    BodyDef def;
    // Gathered for the next step.
    Vec3 force{0};
    Vec3 torque{0};
    // The joints that end here.
    std::vector<Link*> links;

    Body& owner() const { return owner_; }
    btRigidBody& bullet() { return bullet_; }
    const btRigidBody& bullet() const { return bullet_; }
    const std::vector<Volume*>& volumes() const { return volumes_; }
    const std::vector<Volume*>& solids() const { return solids_; }
    const btVector3& centreOfMass() const { return centreOfMass_; }
    bool isInWorld() const { return world_ != nullptr; }
    bool isMoving() const { return !def.kinematic && bullet_.isActive(); }
    Vehicle& vehicle();
    bool hasVehicle() const { return vehicle_ != nullptr; }

    // Takes its place from its object, on being switched on.
    void begin();

    void add(Volume& volume);
    void remove(Volume& volume);

    // Bullet takes a change of shape or kind only from a body that enters anew.
    void leaveWorld();
    void enterWorld(btDiscreteDynamicsWorld& world);

    void noteMoved() { placedByGame_ = true; }

    // Has a kinematic body start out at the speed of what is hung from it.
    void startAlongWith(const Rigid& hanger);

    // A step, in order. Each is done for all bodies before the next.
    void followObject(float seconds);
    void leadHangers(float seconds);
    void applyForces(float seconds);
    void finishMove();

    // The way it came in this step.
    btVector3 lastMove() const { return bullet_.getCenterOfMassPosition() - startOfMove_; }
    void shift(const btVector3& offset);

private:
    void buildCompound();
    void updateMass();
    btTransform frameFromObject() const;
    void followAsKinematic(float seconds);
    void moveObject();
    void stop();
    void limitSpin();
    std::vector<Rigid*> hangers();

    Body& owner_;
    btCompoundShape compound_{false};
    btRigidBody bullet_{1, nullptr, &compound_};
    btDiscreteDynamicsWorld* world_ = nullptr;
    std::vector<Volume*> volumes_;
    std::vector<Volume*> solids_;
    std::unique_ptr<Vehicle> vehicle_;
    btVector3 centreOfMass_{0, 0, 0};
    btVector3 startOfMove_{0, 0, 0};
    bool placedByGame_ = false;

    // Of a kinematic body.
    bool hasStepped_ = false;
    btVector3 velocityChange_{0, 0, 0};
    std::optional<btTransform> teleport_;
};

}  // namespace engine
