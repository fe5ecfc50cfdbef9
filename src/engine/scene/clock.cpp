/*
 * Each frame adds scaled time to a running total, and takeStep pays it out in whole physics steps
 * until less than one is owed.
 */
#include "engine/scene/clock.h"

#include "engine/math/scalar.h"

namespace engine {
namespace {

// Sixty sixtieths must make fifty steps, however they round.
constexpr double roundingSlack = 1e-4;

}  // namespace

void Clock::beginFrame(double realSeconds) {
    const double scaled = std::min(realSeconds, longestFrame) * timeScale;
    frameTime_ = static_cast<float>(scaled);
    realFrameTime_ = static_cast<float>(realSeconds);
    time_ += scaled;
    realTime_ += realSeconds;
    ++frameCount_;
}

bool Clock::takeStep() {
    if (owedSteps() + roundingSlack < 1) return false;
    ++stepCount_;
    return true;
}

float Clock::stepBlend() const {
    return clamp01(static_cast<float>(owedSteps()));
}

double Clock::owedSteps() const {
    // With 1.0 s passed and 48 steps taken, 1.0 * 50 - 48 leaves 2 owed.
    return time_ * roundToInt(1 / stepTime) - static_cast<double>(stepCount_);
}

}  // namespace engine
