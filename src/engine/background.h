// Work that is too slow for a frame, done on another thread. It must touch no object and no
// service. Destroying it waits for the work, so that should be a matter of moments.
#pragma once

#include <future>

namespace engine {

template <class Result>
class Background {
public:
    explicit Background(std::invocable auto work)
        : result_(std::async(std::launch::async, std::move(work))) {}

    bool isDone() const {
        return result_.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    }
    const Result& result() const { return result_.get(); }

private:
    std::shared_future<Result> result_;
};

}  // namespace engine
