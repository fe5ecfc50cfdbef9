/*
 * Moves the chase camera in the physics step and draws the white fade over the screen. Each step
 * first turns the smoothed view, kote, then either advances the fly-by or, in the chase view,
 * places the camera with follow() and lets damp() prepare heading and height for the next step.
 * Callers only change the offset, the target or the mode between steps. The cockpit and free views
 * get the turned view but no placement here.
 */
#include "game/helicopter/camera/camera_move.h"

#include "engine/physics/physics.h"
#include "engine/platform/device.h"
#include "engine/scene/clock.h"
#include "engine/ui/painter.h"
#include "game/ai/traffic/vanto_fast_traffic.h"
#include "game/core/state/phase.h"
#include "game/interface/interface_scale.h"
#include "game/world/quality/manage_quality.h"

namespace game {
namespace {

// Play opens on the helicopter's side, and swings round behind it.
constexpr Vec3 openingView{0, -110, 0};

constexpr Spring lookSpring{.smoothingTime = 0.6f, .maxSpeed = 80};
constexpr float negligibleLook = 0.1f;
constexpr float viewSmoothing = 5;
constexpr float target2Pause = 1;

// The sine is 1 here, so a fade starts fully white. At 1.4 radians a second it is gone after about
// 1.1 seconds.
constexpr float fullFade = pi / 2;
constexpr float fadeRate = 1.4f;

// For 19 degrees this is about (0, 0.31, -0.95): at a distance of 9, some 2.8 up and 8.6 back.
Vec3 behindAndAbove(float angle) {
    return unit(Vec3(0, std::sin(toRadians(angle)), -1));
}

bool isFrozen() {
    return hasFailed() || Config::Step == Config::stepIntroCam ||
           Config::Step == Config::stepWinMission;
}

}  // namespace

void CameraMove::beforeFirstFrame() {
    distance = currentDistance = DistanceDefault;
    myAircraft = findObject("Player");
    const Ref<Object> mount = myAircraft->findChild("CamForce");
    target = mount ? mount : myAircraft;
    // The order counts: aimPoint() needs target, and normalCam needs the backwardUp that SetAngle
    // computes. currentHeight then starts at the camera's own height, so the first steps have no
    // height to catch up.
    SetAngle(AngleDefault);
    rotateView = openingView;
    currentRotationAngle = target->heading();
    targetPosition = aimPoint();
    const Quat view = fromAngles(rotateView + Vec3(0, currentRotationAngle, 0));
    normalCam = targetPosition + view * backwardUp * distance;
    currentHeight = normalCam.y;
}

void CameraMove::SetAngle(float angleY) {
    // Stored as well as used, because follow() rebuilds backwardUp from it when isFollowPitch is
    // set.
    AngleDefault = angleY;
    backwardUp = behindAndAbove(angleY);
}

void CameraMove::setRotate(Vec3 rotate) {
    rotateView += rotate;
    if (ModeAngle == chaseView) rotateView.x = std::max(rotateView.x, minAngle);
    isRotation = true;
}

void CameraMove::setTarget2(bool chase) {
    // Switching off always works but does not shorten the pause: on at 0 s and off at 0.3 s, a
    // request at 0.5 s is still ignored.
    if (chase && isTarget2Seted) return;
    isTarget2 = chase;
    if (!chase) return;
    isTarget2Seted = true;
    waitTimeSet = target2Pause;
}

void CameraMove::DecrocheAndGo(Vec3 pos, Vec3 view, Vec3 Direction) {
    decrochePos = pos;
    decrocheView = view;
    decrocheDir = Direction;
    isDecroching = true;
    timeFade = fullFade;
    requestRefreshPulse();
}

void CameraMove::StopDecroche(bool fade) {
    isDecroching = false;
    if (fade) timeFade = fullFade;
    requestRefreshPulse();
}

void CameraMove::onFrame() {
    if (!VantoFastTraffic::inMission) {
        isTarget2 = false;
    } else if (isTarget2Seted) {
        waitTimeSet -= frameTime();
        isTarget2Seted = waitTimeSet > 0;
    }
}

void CameraMove::onStep() {
    // Runs before the frozen check, so the view keeps turning while the camera stands still.
    turnView();
    if (isFrozen()) return;
    if (isDecroching) {
        decrochePos += decrocheDir * stepTime;
        object().setPosition(decrochePos);
        object().lookAt(decrocheView);
    } else if (ModeAngle == chaseView) {
        follow();
        damp();
    }
    // Not reached while frozen, so a fade in progress holds its white until the camera moves
    // again.
    timeFade = std::max(timeFade - fadeRate * stepTime, 0.0f);
}

void CameraMove::onDraw(Painter& painter) {
    if (timeFade <= 0 || gameClock().timeScale == 0) return;
    painter.setDepth(fadeDepth);
    const auto white = painter.tinted(colors::white.withAlpha(std::sin(timeFade)));
    const Vec2 screen = device().screenSize();
    painter.picture({0, 0, screen.x, screen.y}, fadeTexture);
}

void CameraMove::turnView() {
    if (!target2) isTarget2 = false;
    const Quat goal = isTarget2 ? facing(target2->position() - object().position() -
                                         Vec3(0, rotateView.x, rotateView.y))
                                : fromAngles(rotateView + Vec3(0, currentRotationAngle, 0));
    // Under the player's finger the view must not lag.
    const bool isLookingAround = !isTarget2 && (rotateView.x != 0 || rotateView.y != 0);
    // A share of 1 jumps straight to the goal; otherwise the view closes part of the gap each
    // step.
    kote = lerp(kote, goal, isLookingAround ? 1 : viewSmoothing * stepTime);
}

void CameraMove::springBack() {
    if (!isRetourAngleNormal || !isRotation) return;
    const Vec3 size = glm::abs(rotateView);
    // Below 0.1 degrees on every axis the offset snaps to exactly zero. turnView() compares it
    // with zero, and a tiny remainder would keep the view from lagging again.
    isRotation = std::max({size.x, size.y, size.z}) >= negligibleLook;
    rotateView =
        isRotation ? springToward(rotateView, Vec3(0), velocity, lookSpring, stepTime) : Vec3(0);
}

void CameraMove::follow() {
    springBack();
    if (isFollowPitch) backwardUp = behindAndAbove(target->angles().x + AngleDefault);
    targetPosition = aimPoint();
    // Only the level position comes from the rotated view; the height is the damped one from the
    // step before.
    normalCam = atHeight(onMap(targetPosition + kote * backwardUp * distance), currentHeight);
    newDirection = unit(normalCam - targetPosition);
    keepClear();
    object().lookAt(targetPosition);
}

// In at once, and out again slowly.
void CameraMove::keepClear() {
    const auto obstacle =
        physics().cast({targetPosition, newDirection, distance, layerMask, radiusCam});
    if (!obstacle && currentDistance >= distance) return object().setPosition(normalCam);
    const float room = obstacle ? obstacle->distance : distance;
    // With an obstacle at 4 and the camera at 9, the smaller value wins and it is at 4 in one
    // step. Once clear, it needs 2 seconds at 2.5 a second to return to 9.
    currentDistance = std::min(currentDistance + dezoom * stepTime, room);
    object().setPosition(targetPosition + newDirection * currentDistance);
}

void CameraMove::damp() {
    // Computed afresh because follow() put currentHeight into normalCam; without this the height
    // would be damped toward itself and never change.
    normalCam = targetPosition + kote * backwardUp * distance;
    currentRotationAngle =
        lerpAngle(currentRotationAngle, target->heading(), DynamicCam ? rotationDamping : 1);
    currentHeight = lerp(currentHeight, normalCam.y, DynamicCam ? heightDamping : 1);
}

Vec3 CameraMove::aimPoint() const {
    return target->position() + worldUp * UpDefault + target->right() * RightDefault;
}

}  // namespace game
