// The frame-rate monitor. It counts the frames of each second and, after four slow seconds or four
// fast ones, raises or clears Config's low-rate flag.
#pragma once

#include "engine/scene/component.h"
#include "game/prelude.h"

namespace game {

class Fps : public Component {
public:
    float lastTime = 0;   // when this second began
    int currentFPS = 0;   // its frames so far
    int nbFPS = 0;        // those of the second before
    int countLowFps = 0;  // seconds that spoke for a change

    void beforeFirstFrame() override;
    void onFrame() override;
    void onDraw(Painter& painter) override;

private:
    void judge(int frames);
};

}  // namespace game
