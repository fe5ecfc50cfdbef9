// What the helicopter casts on the surface below it: its shadow, the dust that its rotor raises
// from the ground, and the spray from water. The flight model hands it the ground ray of each step.
//
// It works "OmbreParent", with the children "OmbreRotate" (the rotor's shadow) and "DustHeli", and
// "WatterPlane". The material of the first mesh in "OmbreParent" is faded, for all that share it.
#pragma once

#include "engine/physics/physics.h"
#include "engine/scene/object.h"
#include "game/prelude.h"

namespace engine {
class ParticleEmitter;
struct Material;
}  // namespace engine

namespace game {

class HelicopterController;

class Ombre : public Component {
public:
    void RaycastMap(const Hit& ground);
    void RaycastWatter(const Hit& water);
    void RaycastNone(const Hit& nothing);

    void beforeFirstFrame() override;
    void onFrame() override;

private:
    void followOverWater(const Pose& helicopter);
    void followOverGround(const Pose& helicopter);
    void placeShadow(const Pose& helicopter, float alpha);

    Ref<HelicopterController> myHeli;
    Ref<Object> ombreParent;
    Ref<Object> ombreRotate;
    Ref<Object> watterEffect;
    Ref<ParticleEmitter> myDust;
    std::shared_ptr<Material> material;

    Hit hit;
    bool isWatter = false;
    Vec3 newPosition{0};
    Vec3 shadowUp_ = worldUp;
};

}  // namespace game
