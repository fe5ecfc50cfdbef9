// Time, in seconds. Game time runs at the time scale and is cut into physics steps of a fixed
// length; real time ignores the scale, and so goes on in a pause.
#pragma once

#include <cstdint>

#include "engine/service.h"

namespace engine {

inline constexpr float stepTime = 0.02f;

class Clock : public Service<Clock> {
public:
    // After a hitch the game falls behind rather than take one huge stride.
    static constexpr double longestFrame = 0.1;

    // A change shows from the next frame on.
    float timeScale = 1;

    float frameTime() const { return frameTime_; }
    float realFrameTime() const { return realFrameTime_; }
    double time() const { return time_; }
    double realTime() const { return realTime_; }
    std::uint64_t frameCount() const { return frameCount_; }
    std::uint64_t stepCount() const { return stepCount_; }

    // How far this frame lies between the last two steps, for drawing: 0 to 1.
    float stepBlend() const;

    void beginFrame(double realSeconds);

    // True for each step that this frame still owes.
    bool takeStep();

private:
    double owedSteps() const;

    float frameTime_ = 0;
    float realFrameTime_ = 0;
    double time_ = 0;
    double realTime_ = 0;
    std::uint64_t frameCount_ = 0;
    std::uint64_t stepCount_ = 0;
};

inline Clock& gameClock() {
    return Clock::current();
}
inline float frameTime() {
    return gameClock().frameTime();
}
inline float gameTime() {
    return static_cast<float>(gameClock().time());
}

}  // namespace engine
