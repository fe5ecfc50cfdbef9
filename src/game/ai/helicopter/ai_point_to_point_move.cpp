/*
 * Compares the turn, climb and ground distance that are left with how far the present speeds would
 * carry, and gives AiMove a command only when one has to change. The forces stored in AiPhysique
 * serve as the memory of what is being held. The coasting distances must be measured before the
 * commands are chosen.
 */
#include "game/ai/helicopter/ai_point_to_point_move.h"

#include <optional>

namespace game {
namespace {

// With the goal further off its nose, the forward command is left as it is.
constexpr float aheadAngle = 70;

// The distance to rest under a constant drag: a yaw of 49 degrees a second against a drag of 35
// runs on for 34.3 degrees.
float coasting(float speed, float drag) {
    return square(speed) / (2 * drag);
}

// The command that closes an error on one axis; none when the present push is right.
std::optional<float> correction(float error, float coast, float least, float push) {
    if (std::abs(error) <= coast) return push != 0 ? std::optional(0.0f) : std::nullopt;
    // A push that already points the right way gives a product above 0 and is left alone; a wrong
    // or missing one is replaced, but not for an error smaller than `least`.
    if (std::abs(error) >= least && push * error <= 0) return sign(error);
    return std::nullopt;
}

}  // namespace

void AiPointToPointMove::onCreate() {
    aiMove = object().get<AiMove>();
    physiqueAi = object().get<AiPhysique>();
    aiHeli = findObject("AI");
}

float AiPointToPointMove::go(Vec3 goal) {
    Param2Point& way = myParam2Point;
    way.calculParam(aiHeli->position(), goal, aiHeli->heading());
    measureCoasting();
    if (const auto turn =
            correction(way.angleXZ, distanceRotationForDcc, minAngle, physiqueAi->forceX)) {
        aiMove->Tourner(*turn);
    }
    if (const auto climb =
            correction(way.distanceY, distanceAltitudeForDcc, minDistance, physiqueAi->forceY)) {
        aiMove->Altitude(*climb);
    }
    if (std::abs(way.angleXZ) < aheadAngle) advance();
    return way.maxDistance();
}

void AiPointToPointMove::measureCoasting() {
    const AiPhysique& flight = *physiqueAi;
    distanceRotationForDcc = coasting(flight.vitesseX, flight.ATTENUATION_ROTATION);
    distanceTransForDcc = coasting(flight.vitesseZ, flight.ATTENUATION_TRANSLATION);
    distanceAltitudeForDcc = coasting(flight.vitesseY, flight.ATTENUATION_ALTITUDE);
}

void AiPointToPointMove::advance() {
    const bool far = myParam2Point.distanceXZ > distanceTransForDcc;
    if (far != (physiqueAi->forceZ != 0)) aiMove->Avancer(far ? 1 : 0);
}

}  // namespace game
