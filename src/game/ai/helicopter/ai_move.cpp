/*
 * Hands each command, scaled by coefForce, to AiPhysique. The stored forces become motion only
 * when onStep() and onFrame() run. Tourner() and Strafe() record their commands so that each can
 * judge whether the other holds the bank.
 */
#include "game/ai/helicopter/ai_move.h"

namespace game {
namespace {

constexpr float pitchPerClimb = 0.5f;
constexpr float slightCommand = 0.4f;
constexpr float strongCommand = 0.6f;

}  // namespace

void AiMove::onCreate() {
    aiPhysique = object().get<AiPhysique>();
    thisAudio = object().get<SoundSource>();
    rotatePale1 = findOn<HeliRotateY>("ai_pale1");
    rotatePale2 = findOn<HeliRotateX>("ai_pale2");
}

void AiMove::Altitude(float force) {
    aiPhysique->setForce(AiPhysique::vertical, coefForce * force);
    thisAudio->pitch = 1 + pitchPerClimb * force;
    rotatePale1->setSpeed(force);
    rotatePale2->setSpeed(force);
}

void AiMove::Avancer(float force) {
    aiPhysique->setForce(AiPhysique::forward, coefForce * force);
    aiPhysique->setGoalRotZ(coefForce * force);
}

void AiMove::Tourner(float force) {
    aiPhysique->setForce(AiPhysique::yaw, coefForce * force);
    rotYPadValue = force;
    // Takes the bank from a sideways command only if that is slight or this turn is strong:
    // against a strafe of 0.5, a turn of 0.5 leaves the bank alone and one of 0.7 sets it.
    if (std::abs(rotYAccValue) < slightCommand || std::abs(force) > strongCommand)
        aiPhysique->setGoalRotY(coefForce * force);
}

void AiMove::Strafe(float force) {
    aiPhysique->setForce(AiPhysique::sideways, coefForce * force);
    if (std::abs(rotYPadValue) < slightCommand) aiPhysique->setGoalRotY(coefForce * force);
    rotYAccValue = force;
}

void AiMove::AllStop() {
    AiPhysique& flight = *aiPhysique;
    flight.forceX = flight.forceY = flight.forceZ = flight.forceXZ = 0;
    flight.setGoalRotY(0);
    flight.setGoalRotZ(0);
}

}  // namespace game
