#include "game/ai/traffic/inst_destroy_traffic.h"

#include "engine/scene/clock.h"
#include "game/ai/lanes/way_diabler.h"
#include "game/ai/traffic/shader_alpha.h"
#include "game/ai/traffic/vanto_fast_traffic.h"

namespace game {
namespace {

constexpr float largestRoll = 170;
// Degrees. A car standing with no more lean to the left than this, as on a cambered road, is left
// as it is, so that it can fall asleep.
constexpr float settledLean = 1;
// Metres a second.
constexpr float standingSpeed = 0.05f;
constexpr float dropHeight = 2;
constexpr float probeLength = 300;
constexpr float startingPush = 200;
constexpr float nearShare = 0.67f;
constexpr float nearCheckPeriod = 1;

}  // namespace

void InstDestroyTraffic::onFrame() {
    keepUpright();
    if (canSetPos && !fullInst) place();
    if (VantoFastTraffic::desibleSpawn) return remove();
    if (fullInst) leaveWhenFar();
    if (canRepiat) noticeNearness();
}

void InstDestroyTraffic::keepUpright() {
    // Leaning right by less than a right angle, or not at all: its roll lies between 0 and 90
    // degrees, which is left alone. The axes are those the angles are worked out from, so that
    // this agrees with them even for a car that stands level.
    const glm::mat3 axes = glm::mat3_cast(object().rotation());
    if (axes[0].y >= 0 && axes[1].y > 0) return;
    const Vec3 angles = object().angles();
    if (angles.z <= largestRoll) return;
    if (!body_) body_ = object().get<Body>();
    const bool settled = angles.z > 360 - settledLean && length(body_->velocity()) < standingSpeed;
    if (!settled) object().setAngles({angles.x, angles.y, 0});
}

void InstDestroyTraffic::place() {
    Object& car = object();
    car.setPosition(SP->position() + worldUp * dropHeight);
    car.lookAt(SPLook->position());
    probeGround(tg1->position(), tg1pos);
    probeGround(tg2->position(), tg2pos);
    probeGround(lerp(tg1->position(), tg2->position(), 0.5f), YhitSpawn);
    angleSpawn = -anglesOf(facing(tg2pos - tg1pos)).x;
    car.place(atHeight(onMap(car.position()), YhitSpawn.y + addYspawn),
              fromAngles({angleSpawn, car.heading(), 0}));

    if (setByTrafficManager) {
        firstCkechPoint = playerCamera;
        secondCheckPoint = playerCamera->parent();
        canRepiat = bool(secondCheckPoint);
    }
    fullInst = true;
    if (spawnAtSpeed) car.get<Body>()->applyForce(worldForward * startingPush, Axes::own);
}

void InstDestroyTraffic::probeGround(Vec3 above, Vec3& ground) const {
    const auto hit =
        physics().cast({.from = above + worldUp, .length = probeLength, .layers = layerMaskSpawn});
    if (hit) ground = hit->point;
}

void InstDestroyTraffic::leaveWhenFar() {
    distanceNow = distance(object().position(), playerCamera->position());
    goHide = goHide || distanceNow > hideDistance;
    if (!goHide) return;
    if (shader->hided) {
        remove();
    } else if (!shader->canChange) {
        shader->SetAlpha(true);
    }
}

void InstDestroyTraffic::noticeNearness() {
    waitRepiat -= frameTime();
    if (waitRepiat > 0) return;
    waitRepiat = nearCheckPeriod;
    if (distance(object().position(), secondCheckPoint->position()) > nearShare * hideDistance)
        return;
    hideDistance *= nearShare;
    playerCamera = secondCheckPoint;
    canRepiat = false;
}

void InstDestroyTraffic::remove() {
    if (trafficManager) --trafficManager->countCars;
    if (wayDisabler) wayDisabler->EnablingWaypointsOnSpawn();
    object().destroy();
}

}  // namespace game
