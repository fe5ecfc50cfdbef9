// Times the driver's frames for as long as it lives, each from the end of the one before to the
// moment when its last pixel is in the window.
#pragma once

#include <chrono>

#include "driver/driver.h"
#include "engine/render/pass.h"

namespace tools {

class Stopwatch {
public:
    double milliseconds() const {
        return std::chrono::duration<double, std::milli>(Clock::now() - start_).count();
    }

private:
    using Clock = std::chrono::steady_clock;
    Clock::time_point start_ = Clock::now();
};

class FrameLog {
public:
    // Of every `stride` frames only one is drawn and timed.
    explicit FrameLog(Driver& driver, int stride = 1);
    ~FrameLog();

    // In milliseconds: 0.5 gives the median and 1 the longest.
    double percentile(double share) const;
    engine::DrawCounts mostDrawn() const { return mostDrawn_; }

private:
    void endFrame();

    Driver& driver_;
    int stride_;
    int frames_ = 0;
    Stopwatch frame_;
    std::vector<double> milliseconds_;
    engine::DrawCounts mostDrawn_;
};

}  // namespace tools
