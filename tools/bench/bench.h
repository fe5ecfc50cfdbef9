// The benchmark's measurements, which docs/performance.md describes.
#pragma once

#include "bench/report.h"
#include "driver/driver.h"
#include "driver/qualities.h"
#include "driver/tours.h"

namespace tools {

class Bench {
public:
    // While flying, only one of every `stride` frames is drawn.
    Bench(Driver& driver, Report& report, int stride)
        : driver_(driver), report_(report), stride_(stride) {}

    void measureEvening();
    void measureRoute(const Tour& tour);
    void measureMissions(const Tour& tour);
    void measureSimulation(const Tour& tour);
    void measureScreens();

private:
    void measureLoading(const Tour& tour);
    void enter(const Tour& tour);
    void measureStart(const std::string& name, const Tour& tour, int mission);
    void measureFrames(const std::string& name, const Quality& quality,
                       const std::function<void()>& fly);
    // Takes over the driver's beforeFrame and afterFrame and clears them at the end, so no
    // FrameLog may be alive during the call.
    void measureUndrawn(const std::string& name, const std::function<void()>& fly);

    Driver& driver_;
    Report& report_;
    // Must be at least 1, because FrameLog takes a remainder by it. It affects only measureFrames;
    // the stall measurements draw every frame.
    int stride_;
};

}  // namespace tools
