// Shows the radar off: every second it drops two balls near its object, one of them with a blip of
// a random shape.
#pragma once

#include "engine/scene/template.h"
#include "game/prelude.h"

namespace game {

class RandomBallScript : public Component {
public:
    Template BallDot;
    Template BallRandom;  // carries a TrackedObject

    void onFrame() override;

private:
    Object& drop(const Template& ball) const;

    float timer = 0;
};

}  // namespace game
