/*
 * The caller and one helper thread per further core draw indices from a shared atomic counter, so
 * whoever finishes early takes more.
 */
#include "content/maps/land/in_parallel.h"

#include <atomic>
#include <thread>
#include <vector>

namespace content {

void inParallel(int count, const std::function<void(int index)>& work) {
    std::atomic<int> next = 0;
    const auto takeTurns = [&] {
        for (int index = next++; index < count; index = next++) work(index);
    };
    // Joins on destruction, before the counter and the lambda it refers to are gone.
    std::vector<std::jthread> others;
    for (unsigned core = 1; core < std::thread::hardware_concurrency(); ++core)
        others.emplace_back(takeTurns);
    takeTurns();
}

}  // namespace content
