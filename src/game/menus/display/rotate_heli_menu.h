// Turns the rotors of a helicopter on display. The first and third are main rotors, the second and
// fourth tail rotors; the last two are optional. Angles are in degrees.
#pragma once

#include "engine/scene/object.h"
#include "game/prelude.h"

namespace game {

class RotateHeliMenu : public Component {
public:
    Ref<Object> transform1, transform2, transform3, transform4;
    float RotarSpeed1 = 200;
    float RotarSpeed2 = 300;
    float CoefPale1 = 1;
    float CoefPale2 = 1;
    bool xRot = false;  // the second turns about x, not z

    // The first two are read from their rotors.
    Vec3 OriginalRotate1{0}, OriginalRotate2{0}, OriginalRotate3{0}, OriginalRotate4{0};

    void beforeFirstFrame() override;
    void onFrame() override;

private:
    float rotateDegree1 = 0, rotateDegree2 = 0, rotateDegree3 = 0, rotateDegree4 = 0;
};

}  // namespace game
