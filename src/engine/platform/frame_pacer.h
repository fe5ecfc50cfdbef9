// Holds frames to a rate, and measures how long each took.
#pragma once

#include <chrono>

namespace engine {

class FramePacer {
public:
    // Sleeps until the next frame is due, and gives the seconds since the last one began.
    float awaitFrame(int framesPerSecond);

private:
    using Timer = std::chrono::steady_clock;

    Timer::time_point lastFrame_ = Timer::now();
    Timer::time_point due_ = lastFrame_;
};

}  // namespace engine
