#include "engine/physics/simulation/dynamics.h"

#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionShapes/btTriangleShape.h>

#include "engine/physics/simulation/box_on_ground.h"
#include "engine/physics/simulation/box_overlap.h"
#include "engine/physics/simulation/convert.h"
#include "engine/physics/simulation/ground_clearance.h"

namespace engine {
namespace {

// The share of a joint's error that is mended in a step. Bullet's 0.2 lets a loaded chain stretch.
constexpr float jointCorrection = 0.5f;
// A compound drops a contact as soon as there is any gap, so bodies rest a little way in.
constexpr float restingDepth = 0.005f;
// How far ahead of a moving body Bullet stretches its bounds, in halves of their size. Bounds that
// fit tightly must be filed anew in every step, and looked through for new pairs, for each car
// that drives; these last a few steps. Stretched further, the pairs that they make with scenery
// cost more than the filing saves.
constexpr float boundsAhead = 0.5f;

// A triangle is made on the fly; the mesh or height field that it belongs to knows the volume.
const Volume& volumeOf(const btCollisionObjectWrapper& part) {
    const void* volume = part.getCollisionShape()->getUserPointer();
    if (!volume) volume = part.getCollisionObject()->getCollisionShape()->getUserPointer();
    return *static_cast<const Volume*>(volume);
}

bool shapesMeet(const btCollisionShape* first, const btCollisionShape* second) {
    const auto* a = static_cast<const Volume*>(first->getUserPointer());
    const auto* b = static_cast<const Volume*>(second->getUserPointer());
    return !a || !b || physics().layersMeet(a->layer(), b->layer());
}

// Left alone, a contact on an inner edge of the ground points sideways and trips what slides. A
// box meets the ground as a whole, not triangle by triangle, and its contacts need no mending.
void faceUpFromGround(btManifoldPoint& point, const btCollisionObjectWrapper& ground,
                      bool isFirst) {
    if (ground.getCollisionShape()->getShapeType() != TRIANGLE_SHAPE_PROXYTYPE) return;
    const auto& triangle = static_cast<const btTriangleShape&>(*ground.getCollisionShape());
    const btTransform& pose = ground.getWorldTransform();
    btVector3 up;
    triangle.calcNormal(up);
    up = pose.getBasis() * (up * sign(up.y()));

    const btVector3& onBody = isFirst ? point.m_positionWorldOnB : point.m_positionWorldOnA;
    point.m_distance1 = up.dot(onBody - pose(triangle.getVertexPtr(0)));
    point.m_normalWorldOnB = isFirst ? -up : up;
    const btVector3 onGround = onBody - up * point.m_distance1;
    (isFirst ? point.m_positionWorldOnA : point.m_positionWorldOnB) = onGround;
    (isFirst ? point.m_localPointA : point.m_localPointB) = pose.invXform(onGround);
}

// Only here is it known which part of a body touched, so the point is marked with the volumes' ids.
bool onPointAdded(btManifoldPoint& point, const btCollisionObjectWrapper* first, int, int,
                  const btCollisionObjectWrapper* second, int, int) {
    const Volume &a = volumeOf(*first), &b = volumeOf(*second);
    point.m_index0 = a.id;
    point.m_index1 = b.id;
    point.m_combinedFriction = a.collider.def().friction * b.collider.def().friction;
    if (a.isGround()) faceUpFromGround(point, *first, true);
    if (b.isGround()) faceUpFromGround(point, *second, false);
    return true;
}

Meeting touchAt(const btManifoldPoint& point) {
    const bool inOrder = point.m_index0 < point.m_index1;
    return {.ids = std::minmax(point.m_index0, point.m_index1),
            .point = fromBullet(point.getPositionWorldOnB()),
            .normal = fromBullet(inOrder ? point.m_normalWorldOnB : -point.m_normalWorldOnB),
            .gap = point.getDistance()};
}

bool isClearOfGround(const btCollisionObject& body, const btCollisionObject& ground) {
    if (ground.getCollisionShape()->getShapeType() != TERRAIN_SHAPE_PROXYTYPE) return false;
    return standsClearOf(body,
                         *static_cast<const Volume*>(ground.getCollisionShape()->getUserPointer()));
}

}  // namespace

// A pair that cannot touch loses what points it had, as Bullet's own test would have dropped them.
void Dynamics::meetUnlessClear(btBroadphasePair& pair, btCollisionDispatcher& dispatcher,
                               const btDispatcherInfo& info) {
    const auto& first = *static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject);
    const auto& second = *static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject);
    MeshClearances& meshes = static_cast<Dispatcher&>(dispatcher).clearances;
    const auto isClear = [&](const btCollisionObject& body, const btCollisionObject& scenery) {
        return isClearOfGround(body, scenery) || meshes.isClear(body, scenery);
    };
    const bool clear = dispatcher.needsCollision(&first, &second) &&
                       (isClear(first, second) || isClear(second, first));
    if (!clear) return btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
    if (!pair.m_algorithm) return;
    btManifoldArray manifolds;
    pair.m_algorithm->getAllContactManifolds(manifolds);
    for (int index = 0; index < manifolds.size(); ++index) manifolds[index]->clearManifold();
}

namespace {

struct OverlapResult : btCollisionWorld::ContactResultCallback {
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper*, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
        found = found || point.getDistance() <= 0;
        return 0;
    }

    bool found = false;
};

}  // namespace

Dynamics::Dynamics() {
    gContactAddedCallback = onPointAdded;
    gCompoundChildShapePairCallback = shapesMeet;
    gCompoundCompoundChildShapePairCallback = shapesMeet;
    dispatcher_.setNearCallback(meetUnlessClear);
    BoxOnGround::meetBoxesWithGround(dispatcher_);
    world_.setGravity({0, 0, 0});
    world_.setForceUpdateAllAabbs(false);
    broadPhase_.m_prediction = boundsAhead;
    btContactSolverInfo& solving = world_.getSolverInfo();
    solving.m_erp = jointCorrection;
    solving.m_linearSlop = restingDepth;
    // Lifting a body out of the ground must never give it speed, or it would hop.
    solving.m_splitImpulsePenetrationThreshold = 0;
}

void Dynamics::placeScenery(Volume& volume) {
    const btVector3 &low = volume.bounds.Mins(), &high = volume.bounds.Maxs();
    if (btBroadphaseProxy* proxy = volume.placed.getBroadphaseHandle()) {
        broadPhase_.setAabb(proxy, low, high, &dispatcher_);
        return;
    }
    volume.placed.forceActivationState(ISLAND_SLEEPING);
    volume.placed.setBroadphaseHandle(broadPhase_.createProxy(
        low, high, volume.shape().getShapeType(), &volume.placed, btBroadphaseProxy::StaticFilter,
        btBroadphaseProxy::DefaultFilter, &dispatcher_));
}

void Dynamics::removeScenery(Volume& volume) {
    if (btBroadphaseProxy* proxy = volume.placed.getBroadphaseHandle()) {
        broadPhase_.destroyProxy(proxy, &dispatcher_);
        volume.placed.setBroadphaseHandle(nullptr);
    }
}

void Dynamics::balanceScenery() {
    broadPhase_.optimize();
}

void Dynamics::step(float seconds) {
    world_.stepSimulation(seconds, 0);
}

void Dynamics::collectContacts(std::vector<Meeting>& contacts) const {
    contacts.clear();
    for (int index = 0; index < dispatcher_.getNumManifolds(); ++index) {
        const btPersistentManifold& manifold = *dispatcher_.getManifoldByIndexInternal(index);
        for (int corner = 0; corner < manifold.getNumContacts(); ++corner) {
            const btManifoldPoint& point = manifold.getContactPoint(corner);
            // The solver also stops a fast body just short of a solid, and that is a hit too.
            const bool touches = point.getDistance() < touchingGap || point.getAppliedImpulse() > 0;
            if (touches) contacts.push_back(touchAt(point));
        }
    }
    std::ranges::sort(contacts, {}, [](const Meeting& t) { return std::pair(t.ids, t.gap); });
    contacts.erase(std::ranges::unique(contacts, {}, &Meeting::ids).begin(), contacts.end());
}

bool Dynamics::overlap(Volume& first, Volume& second) {
    // Deep inside a zone, which is the usual case, the general test is at its slowest.
    const auto holds = [](const Volume& outer, const Volume& inner) {
        return inner.shape().isConvex() && outer.encloses(inner.pose().getOrigin());
    };
    if (holds(first, second) || holds(second, first)) return true;
    const auto asBox = [](const Volume& volume) {
        const bool isBox = volume.shape().getShapeType() == BOX_SHAPE_PROXYTYPE;
        return isBox ? static_cast<const btBoxShape*>(&volume.shape()) : nullptr;
    };
    if (const btBoxShape* a = asBox(first), *b = asBox(second); a && b) {
        const BoxOverlap quick = overlapOfBoxes(*a, first.pose(), *b, second.pose());
        if (quick != BoxOverlap::unsure) return quick == BoxOverlap::overlapping;
    }
    OverlapResult result;
    world_.contactPairTest(&first.placed, &second.placed, result);
    return result.found;
}

}  // namespace engine
