/*
 * Holds one stage in a cache whose key is the address of the function that made it.
 */
#include "content/maps/stage/kept_stage.h"

#include <mutex>

#include "engine/platform/system.h"

namespace content {

std::shared_ptr<const Stage> keptStage(Stage (*make)()) {
    static std::mutex mutex;
    static Stage (*maker)() = nullptr;
    static std::shared_ptr<const Stage> kept;

    // Held while the stage is made, so a second caller waits for it instead of making another.
    const std::scoped_lock lock(mutex);
    if (kept && maker == make) return kept;
    // Let go first, so that the cache does not hold the old stage while the new one is made.
    kept.reset();
    returnFreedMemory();
    maker = make;
    kept = std::make_shared<const Stage>(make());
    returnFreedMemory();
    return kept;
}

}  // namespace content
