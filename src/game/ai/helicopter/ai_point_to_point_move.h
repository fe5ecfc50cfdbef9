// The pilot of the AI helicopter. It holds each control fully or not at all, and lets go when the
// helicopter will coast the rest of the way.
#pragma once

#include "game/ai/helicopter/ai_move.h"
#include "game/core/utilities/param2_point.h"

namespace game {

class AiPointToPointMove : public Component {
public:
    // It does not begin a climb or a turn for less.
    static constexpr float minDistance = 2;
    static constexpr float minAngle = 2;

    Ref<AiMove> aiMove;
    Ref<AiPhysique> physiqueAi;
    Ref<Object> aiHeli;
    Param2Point myParam2Point;

    // How far it would coast, in degrees or metres.
    float distanceRotationForDcc = 0;
    float distanceTransForDcc = 0;
    float distanceAltitudeForDcc = 0;

    // To be called in each frame. Returns what is left: along the ground or in height, whichever
    // is more.
    float go(Vec3 goal);

    void onCreate() override;

private:
    void measureCoasting();
    void advance();
};

}  // namespace game
