// The chase camera, on "Main Camera". It trails the helicopter with some lag in heading and height,
// and pulls in when ground or water would come between them. The player can swing it round, a chase
// can turn it toward a second target, and a mission can detach it for a fly-by that fades in from
// white. It moves in the physics step, as the helicopter does, so that the two are drawn in step.
// Lengths are metres and angles degrees.
#pragma once

#include "engine/scene/object.h"
#include "engine/ui/picture.h"
#include "game/core/state/layers.h"

namespace game {

struct ChaseSettings {
    float DistanceDefault = 9;
    float AngleDefault = 19;  // above the tail
    // Where it aims, from its target.
    float UpDefault = 3;
    float RightDefault = 0;
    // How far the player may swing it down.
    float minAngle = -22;

    // The lag: the shares of the way that height and heading catch up in a step.
    bool DynamicCam = true;
    float heightDamping = 0.1f;
    float rotationDamping = 0.13f;
    bool isFollowPitch = false;

    // What pulls it in, how much room it keeps, and its speed on the way back out.
    LayerMask layerMask = maskOf(layers::water, layers::ground);
    float radiusCam = 0.6f;
    float dezoom = 2.5f;

    Picture fadeTexture = Picture::solid();
};

class CameraMove : public Component, public ChaseSettings {
public:
    using Definition = ChaseSettings;
    // Before the mission manager, which may start a fly-by ahead of the first frame.
    static constexpr int priority = -20;

    static constexpr int chaseView = 0;
    static constexpr int cockpitView = 1;
    static constexpr int freeView = 2;

    explicit CameraMove(ChaseSettings settings = {}) : ChaseSettings(std::move(settings)) {}

    // The helicopter's child "CamForce" if it has one, or else the helicopter.
    Ref<Object> target;
    Ref<Object> myAircraft;
    float currentHeight = 0;

    void SetAngle(float angleY);

    // ---- Looking around: pitch, heading and roll, on top of the view from behind

    Vec3 rotateView{0};
    bool isRetourAngleNormal = true;  // the offset springs back
    bool isRotation = true;           // there is an offset

    void setRotate(Vec3 rotate);
    void setResetView(bool b) { isRetourAngleNormal = b; }

    // ---- The view toward a second target, which must be set first. It can be switched on once a
    // second at most, and only in a mission.

    Ref<Object> target2;
    bool isTarget2 = false;

    void setTarget2(bool chase);

    // ---- The fly-by: from pos, at the velocity Direction, looking at view

    bool isDecroching = false;

    void DecrocheAndGo(Vec3 pos, Vec3 view, Vec3 Direction);
    void StopDecroche(bool fade);

    // ---- The other views. In these the camera is left to whoever calls their updates.

    int ModeAngle = chaseView;

    void ChangeAngleCam(int mode);
    void cameraInterieur() { springBack(); }
    void cameraFreeNewPos();
    void cameraFree();

    void onCreate() override;
    void beforeFirstFrame() override;
    void onFrame() override;
    void onStep() override;
    void onDraw(Painter& painter) override;

private:
    void turnView();
    void springBack();
    void follow();
    void keepClear();
    void damp();
    Vec3 aimPoint() const;
    void playZoomSound(float fieldOfView);

    bool isTarget2Seted = false;
    float waitTimeSet = 0;

    Quat kote = noRotation;  // the view's rotation, smoothed
    Vec3 backwardUp{0};      // from the aim point toward the camera, before that rotation
    Vec3 velocity{0};        // of the offset's spring
    Vec3 targetPosition{0};  // the aim point
    Vec3 normalCam{0};       // where it would be with nothing in the way
    Vec3 newDirection{0};    // toward there
    float distance = 0;
    float currentDistance = 0;
    float currentRotationAngle = 0;

    Vec3 decrochePos{0};
    Vec3 decrocheView{0};
    Vec3 decrocheDir{0};
    float timeFade = 0;  // radians; the white is as opaque as its sine

    Vec3 cameraFreePos{0};
    float cameraFreeRefreshDist = 260;
    bool playZoom = false;
    bool playDeZoom = false;
};

}  // namespace game
