/*
 * Occupies the driver's two frame callbacks: the first restarts the stopwatch, the second collects
 * the figures and decides whether the next frame is drawn. As the driver holds only one of each,
 * two logs cannot work on it at the same time.
 */
#include "bench/frame_log.h"

#include "engine/render/graphics.h"

namespace tools {

FrameLog::FrameLog(Driver& driver, int stride) : driver_(driver), stride_(stride) {
    driver_.showsFrames = true;
    driver_.beforeFrame = [this] { frame_ = {}; };
    driver_.afterFrame = [this] { endFrame(); };
}

FrameLog::~FrameLog() {
    driver_.showsFrames = true;
    driver_.beforeFrame = driver_.afterFrame = nullptr;
}

double FrameLog::percentile(double share) const {
    if (milliseconds_.empty()) throw DriverError("no frame has been timed");
    std::vector<double> sorted = milliseconds_;
    std::ranges::sort(sorted);
    // Rounds down to an existing entry: of 10 frames, 0.99 gives index 8, the second longest.
    return sorted[static_cast<std::size_t>(share * static_cast<double>(sorted.size() - 1))];
}

Work FrameLog::meanWork() const {
    const auto count = static_cast<double>(milliseconds_.size());
    return {work_.ownThread / count, work_.otherThreads / count};
}

void FrameLog::endFrame() {
    if (driver_.showsFrames) {
        engine::graphics().finish();
        milliseconds_.push_back(frame_.milliseconds());
        const Work work = frame_.work();
        work_.ownThread += work.ownThread;
        work_.otherThreads += work.otherThreads;
        mostOwnWork_ = std::max(mostOwnWork_, work.ownThread);
        const engine::DrawCounts drawn = engine::graphics().counts();
        mostDrawn_.triangles = std::max(mostDrawn_.triangles, drawn.triangles);
        mostDrawn_.drawCalls = std::max(mostDrawn_.drawCalls, drawn.drawCalls);
    }
    // With a stride of 3, the first, fourth and seventh frames are drawn.
    driver_.showsFrames = ++frames_ % stride_ == 0;
}

}  // namespace tools
