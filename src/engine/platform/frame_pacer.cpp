#include "engine/platform/frame_pacer.h"

#include <algorithm>
#include <thread>
#include <utility>

namespace engine {

float FramePacer::awaitFrame(int framesPerSecond) {
    const auto period = Timer::duration(std::chrono::seconds(1)) / std::max(framesPerSecond, 1);
    // Counted from when the last frame was due, so that oversleeping does not add up; but a frame
    // that is late is not made up for by hurrying the next ones.
    due_ = std::max(due_ + period, Timer::now());
    std::this_thread::sleep_until(due_);
    return std::chrono::duration<float>(due_ - std::exchange(lastFrame_, due_)).count();
}

}  // namespace engine
