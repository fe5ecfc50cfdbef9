// The engine's states, the rotors that show them, and the changes between ground and air.
#include "engine/scene/clock.h"
#include "game/core/utilities/orrin_utils.h"
#include "game/helicopter/flight/helicopter_controller.h"

namespace game {
namespace {

// How much lift the engine gains or loses in a second.
constexpr float spoolUpRate = 5;
constexpr float fullPowerRate = 3;
constexpr float idleDownRate = 10;
constexpr float runDownRate = 5;

constexpr float lowestRotorPitch = 0.7f;
constexpr float highestRotorPitch = 1.4f;
constexpr float pitchPerInput = 0.2f;
constexpr float softestThud = 0.6f;
constexpr float angularDragOnGround = 2;

}  // namespace

// Each call takes at most one step, so a held input starts the engine, waits for the ramp to reach
// Engine_READY and lifts off on a later call. Engine_STOP has no branch: the engine must run down
// to Engine_OFF before it can start again.
void HelicopterController::switchEngine() {
    if (forceAltitude <= liftingInput) return;
    if (EngineStatus == Engine_OFF) {
        EngineStatus = Engine_START;
        SoundStartStopCrash->play(audioStart);
    } else if (EngineStatus == Engine_IDLEGROUND) {
        EngineStatus = Engine_READY;
    } else if (EngineStatus == Engine_READY) {
        statusGround(false);
    }
}

// The idle lift is a share of baseGravity. With 15 and a share of 0.5 it is 7.5, which a start
// from rest reaches in 1.5 seconds at 5 a second.
void HelicopterController::rampEngineOnGround() {
    const float idle = baseGravity * StatusEngineIdlePercent;
    if (EngineStatus == Engine_STOP) {
        SpeedEngine = std::max(SpeedEngine - runDownRate * stepTime, 0.0f);
        // The exact comparison works because std::max returns 0 itself once the subtraction would
        // pass it.
        if (SpeedEngine == 0) EngineStatus = Engine_OFF;
    } else if (EngineStatus == Engine_IDLEGROUND && SpeedEngine > idle) {
        SpeedEngine = std::max(SpeedEngine - idleDownRate * stepTime, idle);
    } else if (EngineStatus == Engine_START) {
        SpeedEngine = std::min(SpeedEngine + spoolUpRate * stepTime, idle);
        if (SpeedEngine < idle) return;
        EngineStatus = Engine_READY;
        SoundPale->play();
    }
}

void HelicopterController::rampEngineInAir() {
    if (EngineStatus != Engine_READY || SpeedEngine >= baseGravity) return;
    SpeedEngine = std::min(SpeedEngine + fullPowerRate * stepTime, baseGravity);
    // std::min returns baseGravity itself at the end of the ramp, so equality is certain to be
    // met. From a lift of 7.5 to 15 takes 2.5 seconds.
    if (SpeedEngine == baseGravity) EngineStatus = Engine_MAX;
}

void HelicopterController::driveRotors() {
    const float boost = forceAltitude * rotatePaleForce;
    SpeedPale = rotatePaleIdle + boost;
    if (EngineStatus <= Engine_READY) {
        // Until full power the rotor can turn no faster than the engine's lift allows, plus any
        // upward input. A downward input does not lower this ceiling, as it has already slowed
        // SpeedPale.
        SpeedPale = std::min(SpeedPale, SpeedEngine * rotatePaleStart + std::max(boost, 0.0f));
    }
    MainRotorController->setRotarSpeed(SpeedPale);
    if (MainRotorController2) MainRotorController2->setRotarSpeed(SpeedPale);
    SubRotorController->setRotarSpeed(SpeedPale * rotatePale2Percent);
    SoundPale->pitch = clamp(SpeedPale / rotatePaleIdle + pitchPerInput * forceAltitude,
                             lowestRotorPitch, highestRotorPitch);
}

void HelicopterController::showRotors(bool fast) {
    PropFast->setActive(fast);
    PropSlow->setActive(!fast);
    if (PropFast2) PropFast2->setActive(fast);
    if (PropSlow2) PropSlow2->setActive(!fast);
    MainRotorController->CoefPale4 = fast ? 1 : CoefPaleTurnSlow;
    if (MainRotorController2) MainRotorController2->CoefPale4 = MainRotorController->CoefPale4;
}

void HelicopterController::StartAir() {
    // statusGround ignores a call that changes nothing, so the helicopter must count as landed for
    // the take-off to run.
    IsOnGround = true;
    EngineStatus = Engine_READY;
    SpeedEngine = baseGravity;
    SoundPale->play();
    statusGround(false);
    goalHeight = object().position().y;
}

void HelicopterController::StopSounds() {
    SoundPale->stop();
}

void HelicopterController::statusGround(bool onGround) {
    if (IsOnGround == onGround) return;
    IsOnGround = onGround;
    showRotors(!onGround);
    // In the air tilt() sets the rotation itself, so the physics must not turn the body over. On
    // the ground it is free to settle on a slope.
    body_->lockTilt(!onGround);
    onGround ? land() : takeOff();
}

// A requested stop is used up by one landing and leaves rampEngineOnGround to run the lift down.
// Otherwise a running engine drops to idle, ready to lift off again.
void HelicopterController::land() {
    body_->setAngularDrag(angularDragOnGround);
    if (ForceStopEngine) {
        ForceStopEngine = false;
        EngineStatus = Engine_STOP;
        SoundStartStopCrash->play(audioStop);
        SoundPale->stop();
    } else if (EngineStatus >= Engine_START) {
        EngineStatus = Engine_IDLEGROUND;
        // SpeedAltitude still holds the last value measured in flight. With a limit of 13,
        // touching down at 6.5 gives 0.5, raised to 0.6, and 13 or more gives full volume.
        SoundGroundHit->volume =
            clamp(std::abs(SpeedAltitude) / CRASH_LAND_MAXSPEED, softestThud, 1);
        SoundGroundHit->play();
    }
}

void HelicopterController::takeOff() {
    // With the phases at zero the waves start from zero, and no old buffeting is added to the
    // first tilt.
    countTurb1 = countTurb2 = countTurb3 = addTurbX = addTurbY = 0;
    // The tilt goes on from how it stood on the ground.
    const Vec3 angles = object().angles();
    // The signs mirror tilt(), which writes the bank negated about z and the pitch as it is about
    // x.
    hTilt = {-OrrinUtils::Angle180(angles.z), OrrinUtils::Angle180(angles.x)};
    body_->setAngularDrag(initAngularDrag);
}

}  // namespace game
