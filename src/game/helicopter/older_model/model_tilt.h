// One angle by which the older flight model tilts its visible model. It eases toward a goal, and in
// a steady hover it wobbles instead. Degrees.
#pragma once

namespace game {

class ModelTilt {
public:
    struct Wobble {
        float radiansPerSecond;
        float overtone;  // the second wave's multiple of that
        float size;
    };

    explicit ModelTilt(Wobble wobble) : wobble_(wobble) {}

    float angle = 0;
    float goal = 0;

    // Once a frame.
    void advance(bool steady, float limit, float fastestRate);

private:
    void wobble();

    Wobble wobble_;
    bool wobbling_ = false;
    float seconds_ = 0;
    float restingAngle_ = 0;
    float direction_ = 1;
};

}  // namespace game
