// The flight model's life and the order of its step. Its subjects each have a file beside this one.
#include "game/helicopter/flight/helicopter_controller.h"

#include "engine/physics/physics.h"
#include "engine/scene/clock.h"
#include "engine/scene/world.h"
#include "game/ai/traffic/change_by_speed.h"
#include "game/core/flow/manage_mission.h"
#include "game/core/state/layers.h"
#include "game/helicopter/effects/ombre.h"
#include "game/interface/texts/write.h"

namespace game {
namespace {

constexpr float controlLockTime = 0.5f;
constexpr float engineVolume = 0.3f;
constexpr float groundRayLength = 300;

// The accelerations are given for a helicopter of this top speed, and scale with it.
constexpr float referenceSpeed = 45;

// Takes the first height field among the world's colliders. Without one the result is empty, and
// tryToLand skips its slope test.
std::shared_ptr<const HeightField> findTerrain() {
    for (const Ref<Collider>& collider : world().findAll<Collider>()) {
        if (const auto* ground = std::get_if<HeightFieldShape>(&collider->def().shape)) {
            return ground->field;
        }
    }
    return {};
}

}  // namespace

// Finds the helicopter's partners and notes the body's original drag, which InitHeli puts back on
// each reset. The drag must therefore be read before anything changes it.
void HelicopterController::onCreate() {
    body_ = object().get<Body>();
    myOmbre = object().get<Ombre>();
    manageMission = findOn<ManageMission>("Missions");
    myWrite = findOn<Write>("Main Camera");
    changeBySpeed::rigido = body_;
    changeBySpeed::seted = true;
    // The controls start locked, and onFrame releases them half a second later.
    setCan();

    initDrag = body_->drag();
    initAngularDrag = body_->angularDrag();
    body_->setCentreOfMass(CenterMass->localPosition());
    baseGravity = gravity;
    layerMaskGun = maskOf(layers::water, layers::ground, layers::rocketTarget);
    FORWARD_MAXSPEED_SQUARE = square(FORWARD_MAXSPEED);
    SoundPale->volume = SoundStartStopCrash->volume = engineVolume;
}

void HelicopterController::beforeFirstFrame() {
    terrain = findTerrain();
    InitHeli();
}

// Puts the helicopter back to rest where it stands, engine off and rotors hidden. It serves the
// first start and later resets alike, so whatever a flight or crash changes has to be restored
// here.
void HelicopterController::InitHeli() {
    DetachDetailObjectClone.clear();
    EngineStatus = Engine_OFF;
    ForceStopEngine = IsCrashing = CrashWater = false;
    // The speeds of a crash would wreck it again at its first touch.
    SpeedEngine = SpeedAltitude = SpeedTotal = 0;
    // smoothInput leaves this alone while the helicopter neither climbs nor gets altitude input,
    // so an old value would remain the height to hold.
    goalHeight = object().position().y;
    hMove = hTilt = Vec2(0);
    hStrafe = hTurn = 0;
    NbCollision = 0;

    body_->setDrag(initDrag);
    body_->setAngularDrag(initAngularDrag);
    body_->setVelocity(Vec3(0));
    body_->setSpin(Vec3(0));
    body_->setCentreOfMass(CenterMass->localPosition());

    SoundPale->stop();
    SoundStartStopCrash->stop();
    SparksEffects->DesactiveSparks();
    showRotors(false);
    ChangeAllMaxspeed();
}

// Derives the other limits from FORWARD_MAXSPEED, and has to run again when that changes. At 39
// the scale is 0.87, which gives a crash speed of 23.4, a backward speed of 11.7 and a forward
// acceleration of 78. The lower bounds serve slow helicopters: at 20, the crash speed would be 12
// and is raised to 15.
void HelicopterController::ChangeAllMaxspeed() {
    const float scale = FORWARD_MAXSPEED / referenceSpeed;
    CRASH_LAND_MAXSPEED = 17;
    LAND_MAXSPEED = CRASH_MAXSPEED = std::max(0.6f * FORWARD_MAXSPEED, 15.0f);
    BACKWARD_MAXSPEED = 0.3f * FORWARD_MAXSPEED;
    STRAFE_MAXSPEED = std::max(BACKWARD_MAXSPEED, 6.0f);
    FORWARD_ACC = 90 * scale;
    TURN_ACC = std::max(23.5f * scale, 15.0f);
    ALTITUDE_ACC = 23 * scale;
    STRAFE_ACC = 27 * scale;
}

// Clears the inputs but not the smoothed axes, which then decay in smoothInput.
void HelicopterController::SetForceReset() {
    NbCollision = 0;
    forceAltitude = forceForward = forceStrafe = forceRight = tempestRight = 0;
}

// Calling it again during the wait starts the half second over.
void HelicopterController::setCan() {
    canControl = false;
    waitTime = controlLockTime;
}

void HelicopterController::onFrame() {
    heliCrash = IsCrashing;
    if (canControl) return;
    // Held at zero, so that the exact comparison below can succeed.
    waitTime = std::max(waitTime - frameTime(), 0.0f);
    canControl = waitTime == 0;
}

// The order matters: the engine state and the smoothed axes are settled before the branch that
// flies with them, and the speed is capped at the end. A wreck skips all this, and only its fire
// is kept in place.
void HelicopterController::onStep() {
    if (IsCrashing) {
        if (!CrashWater && fireEffect) fireEffect->setPosition(CenterMass->position());
        return;
    }
    if (IsPaleContact) SparksEffects->object().setPosition(paleContactPos);
    switchEngine();
    smoothInput();
    if (IsOnGround) {
        SpeedTotal = 0;
        rampEngineOnGround();
        // Given in the helicopter's own axes, the pull presses it onto its skids even when it
        // stands on a slope.
        body_->accelerate(-worldUp * baseGravity, Axes::own);
    } else {
        rampEngineInAir();
        fly();
    }
    driveRotors();
    castGroundRay();
    capSpeed();
}

void HelicopterController::castGroundRay() {
    // Starts above the pivot, so that ground level with the pivot is still hit. The distance
    // counts from that raised point.
    const auto hit = physics().cast(
        {.from = object().position() + worldUp, .length = groundRayLength, .layers = layerMaskGun});
    if (!hit) {
        myOmbre->RaycastNone({});
    } else if (hit->collider->layer() == layers::water) {
        myOmbre->RaycastWatter(*hit);
    } else {
        myOmbre->RaycastMap(*hit);
    }
    // Zero on the ground whatever the ray finds, and the ray's full length of 300 when it finds
    // nothing.
    GroundDistance = IsOnGround ? 0 : hit ? hit->distance : groundRayLength;
}

}  // namespace game
