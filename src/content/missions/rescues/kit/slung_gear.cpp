/*
 * Hangs a magnet or a bucket from the helicopter by a chain of jointed bodies, and guides the
 * camera while such gear is in use. hangFromChain builds from the top down: a kinematic anchor,
 * the links, then the gear, each joined to the body above it. The gear component receives the
 * anchor as firstJoin, which ties it to the top of its chain. GearWatch reads the helicopter's
 * speed and height in each physics step and adjusts the camera to them.
 */
#include "content/missions/rescues/kit/slung_gear.h"

#include "content/effects/plumb_shadow.h"
#include "content/models/gear/gear.h"
#include "content/models/kit/solids.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/render/mesh_view.h"
#include "engine/scene/clock.h"
#include "game/core/state/layers.h"
#include "game/helicopter/camera/camera_move.h"
#include "game/helicopter/equipment/aimant.h"
#include "game/helicopter/equipment/bucket.h"
#include "game/helicopter/flight/helicopter_controller.h"

namespace content {
namespace {

// Links are 1 long, so this is also the distance from the anchor to the gear.
constexpr int chainLinks = 4;
constexpr BodyDef linkBody{.mass = 2, .inertia = 1.67f, .drag = 0.1f, .angularDrag = 2};
constexpr BodyDef endBody{.mass = 5, .inertia = 2.5f, .drag = 0.1f, .angularDrag = 2};

// Looks ahead on the way, and down at the gear's work when the helicopter is low and slow. Near the
// ground it lifts its aim, or the camera would be pulled in under the surface.
class GearWatch : public Component {
public:
    void beforeFirstFrame() override {
        camera_ = findOn<CameraMove>("Main Camera");
        helicopter_ = findOn<HelicopterController>("Player");
    }

    void onStep() override {
        // The measured distance is 1.9 when the helicopter stands on the ground, so that is taken
        // off, and the height does not go below 0.
        const float height = std::max(helicopter_->GroundDistance - groundDistanceAtRest, 0.0f);
        // The three factors are multiplied, so any one at 0 keeps the travelling angle. The tilt
        // is full at a speed of 6 or less and a height from 6 to 28, and gone at a speed of 16,
        // above 45 or below 2. At a speed of 11 and a height of 20 it is half: 40.5, between 23
        // and 58.
        const float atWork = smoothStep(16, 6, helicopter_->SpeedTotal) *
                             smoothStep(45, 28, height) * smoothStep(2, 6, height);
        camera_->SetAngle(lerp(camera_->AngleDefault, lerp(gearCamera.angle, workingAngle, atWork),
                               tiltRate * stepTime));
        camera_->UpDefault =
            lerp(camera_->UpDefault, std::max(gearCamera.aimHeight, aimAtRest - height),
                 aimRate * stepTime);
    }

private:
    static constexpr float workingAngle = 58;
    static constexpr float aimAtRest = 2, groundDistanceAtRest = 1.9f;
    // The aim follows about ten times faster than the tilt, so it is raised in time during a quick
    // descent, while the tilt stays gentle.
    static constexpr float tiltRate = 1.1f, aimRate = 12;

    Ref<CameraMove> camera_;
    Ref<HelicopterController> helicopter_;
};

const SharedMaterial& metal() {
    static const SharedMaterial material = makeMaterial({.gloss = 0.35f});
    return material;
}

template <class Gear>
Gear& hangFromChain(MissionBuilder& mission, std::string name, Shape looks, float radius,
                    float height) {
    static const SharedMesh links = share(gear::chainLinks());
    // The chain is built at the attach point's present position, so that object has to exist
    // before any gear is added.
    Object& rig = mission.root().addChild("Chain", {findObject(attachPointName)->position()});
    rig.layer = layers::gear;
    Body& anchor = rig.addChild("Anchor").add<Body>({.kinematic = true, .dampsSway = true});
    Ref<Body> above = anchor;
    for (int index = 0; index < chainLinks; ++index) {
        Object& link = rig.addChild("Link", {{0, -0.5f - index, 0}});
        link.add<MeshView>(links, metal());
        // The pivot is the upper end of the link. The joint must take the previous body before the
        // next line replaces it with this link's own.
        link.add<Joint>({.kind = JointKind::ball, .other = above, .pivot{0, 0.5f, 0}});
        above = link.add<Body>(linkBody);
    }

    // The last link is centred at -3.5 and ends at -4, exactly where the gear has its origin and
    // its joint.
    Object& end = rig.addChild(std::move(name), {{0, -chainLinks, 0}});
    end.add<MeshView>(share(std::move(looks)), metal());
    // A plain cone with eight sides stands in for the detailed model in collisions. It is lowered
    // by half its height, so its top is at the joint.
    end.add<Collider>(
        {.shape = MeshShape{share(cone(radius, radius / 3, height, 8).at({0, -height / 2, 0}))},
         .friction = 0.4f});
    end.add<Body>(endBody);
    end.add<Joint>({.kind = JointKind::ball, .other = above});
    // It is what a player aims with.
    addPlumbShadow(end, 3.4f);
    watchGear(mission);

    Gear& gear = end.add<Gear>();
    gear.firstJoin = anchor;
    return gear;
}

}  // namespace

// Each call adds another watch, and two would both pull at the camera in every step. A mission
// with the magnet or the bucket already has one.
void watchGear(MissionBuilder& mission) {
    mission.root().add<GearWatch>();
}

Aimant& addMagnet(MissionBuilder& mission) {
    Aimant& magnet = hangFromChain<Aimant>(mission, "Magnet", gear::magnet(), gear::magnetRadius,
                                           gear::magnetHeight);
    magnet.object().add<SoundSource>({.clip = sounds::magnet()});
    return magnet;
}

Bucket& addBucket(MissionBuilder& mission) {
    return hangFromChain<Bucket>(mission, "Bucket", gear::bucket(), gear::bucketRadius,
                                 gear::bucketHeight);
}

}  // namespace content
