// The crash, and the repair that undoes it.
#include "game/core/flow/manage_mission.h"
#include "game/core/utilities/orrin_utils.h"
#include "game/helicopter/effects/debris.h"
#include "game/helicopter/flight/helicopter_controller.h"
#include "game/interface/localisation/zq_localization.h"
#include "game/interface/texts/write.h"

namespace game {
namespace {

// Impulses, per kilogram.
constexpr float tumble = 300;
constexpr float rebound = 5;

constexpr float dragInWater = 7;
constexpr float angularDragInWater = 2;
constexpr float angularDragOfWreck = 1;

}  // namespace

// Flight keeps the tilt locked, so it has to be released before the twist about the x and z axes
// can tumble the body. CrashWater picks the ending and must be set before the call.
void HelicopterController::setCrash() {
    IsCrashing = true;
    showRotors(false);
    EngineStatus = Engine_OFF;
    body_->lockTilt(false);
    const Vec3 twist{OrrinUtils::nbRandomSens(), 0, OrrinUtils::nbRandomSens()};
    body_->applyAngularImpulse(twist * tumble * body_->mass(), Axes::own);
    SoundPale->stop();
    ExplodeMesh();
    CrashWater ? sink() : burn();
    if (manageMission) manageMission->LostMission();
}

void HelicopterController::sink() {
    instantiate(SplashEffect, {.position = CenterMass->position(), .rotation = noRotation});
    body_->setDrag(dragInWater);
    body_->setAngularDrag(angularDragInWater);
    myWrite->hasFailedExplication = true;
    myWrite->failedExplication = localised("failed_water");
}

void HelicopterController::burn() {
    body_->setAngularDrag(angularDragOfWreck);
    // Multiplying by the mass cancels it out: a rebound of 5 adds 5 to the upward speed of a light
    // helicopter and a heavy one alike.
    body_->applyImpulse(worldUp * rebound * body_->mass());
    fireEffect =
        instantiate(FireEffect, {.position = CenterMass->position(), .rotation = noRotation});
    SoundStartStopCrash->play(audioCrash);
}

void HelicopterController::ExplodeMesh() {
    for (const Ref<Object>& part : DetachDetailObject) {
        // The copy flies off while the original is only hidden, so the repair can show the
        // original again.
        DetachDetailObjectClone.push_back(throwCopyOf(*part));
        part->setActive(false);
    }
}

void HelicopterController::RepairRespawnHeli() {
    for (const Ref<Object>& copy : DetachDetailObjectClone) {
        // A copy may have gone before the repair, hence the test.
        if (copy) copy->destroy();
    }
    if (fireEffect) fireEffect->destroy();
    for (const Ref<Object>& part : DetachDetailObject) part->setActive(true);
    // The wreck's copies and fire go first and the parts come back, then InitHeli sets up the
    // state.
    InitHeli();
}

}  // namespace game
