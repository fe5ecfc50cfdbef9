// The beginning and end of a traffic car: sets it on the road at its spawn waypoint, keeps it
// upright, and takes it away when it is far from the player.
#pragma once

#include "engine/physics/body.h"
#include "engine/scene/object.h"
#include "game/prelude.h"

namespace game {

class shaderAlpha;
class VantoFastTraffic;
class wayDiabler;

class InstDestroyTraffic : public Component {
public:
    // ---- Set by the template
    Ref<shaderAlpha> shader;
    Ref<Object> tg1;  // ground probes, the first ahead of the second
    Ref<Object> tg2;
    LayerMask layerMaskSpawn = 0;
    float addYspawn = 0;
    bool spawnAtSpeed = false;
    Ref<wayDiabler> wayDisabler;

    // ---- Set by the manager and the lane follower
    Ref<VantoFastTraffic> trafficManager;
    bool setByTrafficManager = false;
    Ref<Object> playerCamera;  // what hideDistance is measured from
    float hideDistance = 0;
    Ref<Object> SP;      // the spawn waypoint
    Ref<Object> SPLook;  // and the next
    bool canSetPos = false;

    // ---- Its placement
    bool fullInst = false;
    Vec3 tg1pos{0};
    Vec3 tg2pos{0};
    Vec3 YhitSpawn{0};
    float angleSpawn = 0;

    // ---- Its removal. A car that has once come near goes sooner, measured from the camera's
    // parent.
    float distanceNow = 0;
    bool goHide = false;
    Ref<Object> firstCkechPoint;
    Ref<Object> secondCheckPoint;
    bool canRepiat = false;
    float waitRepiat = 0;

    void onFrame() override;

private:
    void keepUpright();
    void place();
    void probeGround(Vec3 above, Vec3& ground) const;
    void leaveWhenFar();
    void noticeNearness();
    void remove();

    // Found when first needed, as it is asked for in nearly every frame.
    Ref<Body> body_;
};

}  // namespace game
