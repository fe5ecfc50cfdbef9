// The response curves, from how far a stick is pushed to the force that it gives, both in [0, 1].
// Each must give 0 at 0, or the helicopter is pushed while the stick rests. On "Main Camera".
#pragma once

#include "engine/math/curve.h"
#include "engine/scene/component.h"
#include "game/prelude.h"

namespace game {

struct ResponseCurves {
    Curve FORWARD_CURVE;
    Curve TURN_CURVE;
    Curve STRAFE_CURVE;
    Curve THRUST_CURVE;
    Curve GYRO_CURVE;  // for forward and turn under tilt control
};

class ControlSettings : public Component, public ResponseCurves {
public:
    using Definition = ResponseCurves;

    explicit ControlSettings(ResponseCurves curves = {}) : ResponseCurves(std::move(curves)) {}
};

}  // namespace game
