// Times the driver's frames for as long as it lives, each from its input to the
// moment when its last pixel is in the window.
#pragma once

#include "bench/stopwatch.h"
#include "driver/driver.h"
#include "engine/render/pass.h"

namespace tools {

class FrameLog {
public:
    // Of every `stride` frames only one is drawn and timed.
    explicit FrameLog(Driver& driver, int stride = 1);
    ~FrameLog();

    // In milliseconds: 0.5 gives the median and 1 the longest.
    double percentile(double share) const;
    Work meanWork() const;
    double mostOwnWork() const { return mostOwnWork_; }
    engine::DrawCounts mostDrawn() const { return mostDrawn_; }

private:
    void endFrame();

    Driver& driver_;
    int stride_;
    int frames_ = 0;
    Stopwatch frame_;
    std::vector<double> milliseconds_;
    Work work_;
    double mostOwnWork_ = 0;
    engine::DrawCounts mostDrawn_;
};

}  // namespace tools
