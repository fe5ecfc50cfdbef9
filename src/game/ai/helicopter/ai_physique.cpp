/*
 * Turns the stored forces into motion at two rates. In each physics step move() works out the
 * three linear speeds and gives the body a velocity along its heading; in each frame turn() works
 * out the yaw, rotates the object and eases the model toward its tilt goals. While makeDemiTour is
 * not 0, advanceUTurn() supplies the yaw instead of forceX, and commands cannot choose a new bank.
 */
#include "game/ai/helicopter/ai_physique.h"

#include <utility>

#include "engine/scene/clock.h"

namespace game {
namespace {

constexpr float bankPerCommand = 19;
constexpr float tiltPerCommand = 25;
constexpr float tiltEasing = 1.5f;  // the share of the gap that is closed in a second

constexpr float uTurnBank = 30;
constexpr float uTurnPace = 114;
constexpr float uTurnLevelsAt = 100;
constexpr float uTurnEndsAt = 165;
constexpr float uTurnExitRate = 30;

// The cap comes before the drag, so a full push settles one step's drag below the top: with a top
// of 7.7, a drag of 5.8 and steps of 0.02 s, at 7.584.
float pushed(float speed, float force, float top, float drag, float seconds) {
    return AiPhysique::attenuation(clamp(speed + force * seconds, -top, top), drag * seconds);
}

float tilted(float angle, float goal, float fastest, float limit) {
    const float direction = sign(goal - angle);
    // Stops only a tilt that is growing past the limit; on the way back toward level the product
    // is negative, so the model can return.
    if (angle * direction >= limit) return angle;
    return angle + direction * std::min(std::abs(goal - angle) * tiltEasing, fastest) * frameTime();
}

}  // namespace

void AiPhysique::beforeFirstFrame() {
    thisRigidbody = object().get<Body>();
    modelHeli = findObject("AIModele");
    // These are scaled in place, so a second call would compound the factors.
    MAXPSEED_ROTATION *= ratioSpeed;
    MAXPSEED_ALTITUDE *= ratioSpeed;
    MAXPSEED_STRAFE *= ratioSpeed;
    MAXPSEED_TRANSLATION *= 1.02f * ratioSpeed;
    ACCELERATION_ALTITUDE *= 0.7f;
    ACCELERATION_ROTATION *= 0.9f;
    ACCELERATION_TRANSLATION *= 0.9f;
}

void AiPhysique::setForce(Axis axis, float force) {
    switch (axis) {
        case yaw:
            forceX = force * ACCELERATION_ROTATION;
            break;
        case vertical:
            forceY = force * ACCELERATION_ALTITUDE;
            break;
        case forward:
            forceZ = force * ACCELERATION_TRANSLATION;
            break;
        case sideways:
            forceXZ = force * ACCELERATION_TRANSLATION;
            break;
    }
}

void AiPhysique::setGoalRotY(float value) {
    const float goal = makeDemiTour == 0 ? value * bankPerCommand : goalRotHeliY;
    goalRotHeliY = clamp(goal, -MAX_ROTATION_Y, MAX_ROTATION_Y);
}

void AiPhysique::setGoalRotZ(float value) {
    goalRotHeliZ = clamp(value * tiltPerCommand, -MAX_ROTATION_Z, MAX_ROTATION_Z);
}

void AiPhysique::fctMakeDemiTour(int sens) {
    if (makeDemiTour != 0) return;
    makeDemiTour = sens;
    // This goal lies past MAX_ROTATION_Y, where tilted() stops the bank, so the gap stays wide and
    // the bank grows at its full rate until then.
    goalRotHeliY = uTurnBank * sens;
    demiTourCount = lastposition = 0;
}

void AiPhysique::move() {
    vitesseY = pushed(vitesseY, forceY, MAXPSEED_ALTITUDE, ATTENUATION_ALTITUDE, stepTime);
    vitesseZ = pushed(vitesseZ, forceZ, MAXPSEED_TRANSLATION, ATTENUATION_TRANSLATION, stepTime);
    vitesseXZ = pushed(vitesseXZ, forceXZ, MAXPSEED_STRAFE, ATTENUATION_TRANSLATION, stepTime);
    moveVel = fromHeading(object().heading()) * Vec3(vitesseXZ, vitesseY, vitesseZ);
    thisRigidbody->setVelocity(moveVel);
}

void AiPhysique::turn() {
    if (makeDemiTour == 0)
        vitesseX = pushed(vitesseX, forceX, MAXPSEED_ROTATION, ATTENUATION_ROTATION, frameTime());
    const float yawStep = makeDemiTour == 0 ? vitesseX * frameTime() : advanceUTurn();
    object().setRotation(fromHeading(yawStep) * object().rotation());
    tiltModel();
}

// Returns this frame's share of the turn, which eases in and out.
float AiPhysique::advanceUTurn() {
    demiTourCount += uTurnPace * frameTime();
    // The count runs as an angle through a cosine: at 90 the yaw has reached 90 degrees, and at
    // 165 about 177. It must be worked out before makeDemiTour is cleared below, or the last step
    // would lose its direction.
    const float turned = (1 - std::cos(toRadians(demiTourCount))) * 90 * makeDemiTour;
    if (demiTourCount >= uTurnEndsAt) {
        forceX = 0;
        vitesseX = uTurnExitRate * std::exchange(makeDemiTour, 0);
    } else if (demiTourCount > uTurnLevelsAt) {
        goalRotHeliY = 0;
    }
    return turned - std::exchange(lastposition, turned);
}

void AiPhysique::tiltModel() {
    rotHeliZ = tilted(rotHeliZ, goalRotHeliZ, MAX_ACCROTATION_HELIZ, MAX_ROTATION_Z);
    rotHeliY = tilted(rotHeliY, goalRotHeliY, MAX_ACCROTATION_HELIY, MAX_ROTATION_Y);
    modelHeli->setAngles({rotHeliZ, modelHeli->heading(), -rotHeliY});
}

}  // namespace game
