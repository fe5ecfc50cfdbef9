#include "content/missions/rescues/kit/slung_gear.h"

#include "content/models/gear/gear.h"
#include "content/models/kit/solids.h"
#include "content/palette.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/physics/physics.h"
#include "engine/render/mesh_view.h"
#include "engine/render/stock_textures.h"
#include "engine/scene/clock.h"
#include "game/core/state/layers.h"
#include "game/helicopter/camera/camera_move.h"
#include "game/helicopter/equipment/aimant.h"
#include "game/helicopter/equipment/bucket.h"
#include "game/helicopter/flight/helicopter_controller.h"

namespace content {
namespace {

constexpr int chainLinks = 4;
constexpr BodyDef linkBody{.mass = 2, .inertia = 1.67f, .drag = 0.1f, .angularDrag = 2};
constexpr BodyDef endBody{.mass = 5, .inertia = 2.5f, .drag = 0.1f, .angularDrag = 2};

// Straight below the gear, on whatever is there. It is what a player aims with.
class PlumbShadow : public Component {
public:
    explicit PlumbShadow(Object& gear) : gear_(gear) {}

    void afterFrame() override {
        constexpr LayerMask surfaces =
            maskOf(layers::ground, layers::obstacle, layers::structure, layers::water);
        const auto hit =
            physics().cast({.from = gear_->drawnPose().position, .length = 40, .layers = surfaces});
        object().get<MeshView>()->setEnabled(hit.has_value());
        if (hit)
            object().place(hit->point + hit->normal * 0.05f, turnBetween(worldUp, hit->normal));
    }

private:
    Ref<Object> gear_;
};

class AimAboveGround : public Component {
public:
    void beforeFirstFrame() override {
        camera_ = findOn<CameraMove>("Main Camera");
        helicopter_ = findOn<HelicopterController>("Player");
        usualAim_ = camera_->UpDefault;
    }

    void onStep() override {
        constexpr float aimWhenLanded = 1.5f, heightWhenLanded = 1.9f, easing = 12;
        const float height = std::max(helicopter_->GroundDistance - heightWhenLanded, 0.0f);
        camera_->UpDefault = lerp(camera_->UpDefault, std::max(usualAim_, aimWhenLanded - height),
                                  easing * stepTime);
    }

private:
    Ref<CameraMove> camera_;
    Ref<HelicopterController> helicopter_;
    float usualAim_ = 0;
};

const SharedMaterial& metal() {
    static const SharedMaterial material = makeMaterial({.gloss = 0.35f});
    return material;
}

void addShadow(Object& rig, Object& gear) {
    Object& shadow = rig.addChild("Shadow");
    shadow.add<MeshView>(share(sheet({3.4f, 3.4f})),
                         makeMaterial({.shading = Shading::unlit,
                                       .blending = Blending::alpha,
                                       .color = palette::black.withAlpha(0.75f),
                                       .texture = stock::softDot(),
                                       .depthBias = 6}));
    shadow.add<PlumbShadow>(gear);
}

template <class Gear>
Gear& hangFromChain(MissionBuilder& mission, std::string name, Shape looks, float radius,
                    float height) {
    static const SharedMesh links = share(gear::chainLinks());
    Object& rig = mission.root().addChild("Chain", {findObject(attachPointName)->position()});
    rig.layer = layers::gear;
    Body& anchor = rig.addChild("Anchor").add<Body>({.kinematic = true, .dampsSway = true});
    Ref<Body> above = anchor;
    for (int index = 0; index < chainLinks; ++index) {
        Object& link = rig.addChild("Link", {{0, -0.5f - index, 0}});
        link.add<MeshView>(links, metal());
        link.add<Joint>({.kind = JointKind::ball, .other = above, .pivot{0, 0.5f, 0}});
        above = link.add<Body>(linkBody);
    }

    Object& end = rig.addChild(std::move(name), {{0, -chainLinks, 0}});
    end.add<MeshView>(share(std::move(looks)), metal());
    end.add<Collider>(
        {.shape = MeshShape{share(cone(radius, radius / 3, height, 8).at({0, -height / 2, 0}))},
         .friction = 0.4f});
    end.add<Body>(endBody);
    end.add<Joint>({.kind = JointKind::ball, .other = above});
    addShadow(rig, end);
    keepCameraAboveGround(mission);

    Gear& gear = end.add<Gear>();
    gear.firstJoin = anchor;
    return gear;
}

}  // namespace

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

void keepCameraAboveGround(MissionBuilder& mission) {
    mission.root().add<AimAboveGround>();
}

}  // namespace content
