// Time as it passes, and time spent on a processor, which a busy machine disturbs far less. Both
// are in milliseconds.
#pragma once

#include <chrono>
#include <ctime>

namespace tools {

struct Work {
    double ownThread = 0;
    double otherThreads = 0;
};

inline Work workSoFar() {
    const auto read = [](clockid_t clock) {
        timespec time{};
        clock_gettime(clock, &time);
        return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
    };
    const double own = read(CLOCK_THREAD_CPUTIME_ID);
    return {own, read(CLOCK_PROCESS_CPUTIME_ID) - own};
}

class Stopwatch {
public:
    double milliseconds() const {
        return std::chrono::duration<double, std::milli>(Clock::now() - start_).count();
    }

    Work work() const {
        const Work now = workSoFar();
        return {now.ownThread - before_.ownThread, now.otherThreads - before_.otherThreads};
    }

private:
    using Clock = std::chrono::steady_clock;

    Work before_ = workSoFar();
    Clock::time_point start_ = Clock::now();
};

}  // namespace tools
