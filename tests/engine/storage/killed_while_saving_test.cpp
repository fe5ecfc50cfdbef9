/*
 * Kills a saving process at random moments, 200 times over, and checks that the store it leaves
 * holds one whole save, not a mix of two. A forked child saves without end in a folder that
 * outlives it, and reports through shared memory; the parent kills it, then opens the same folder.
 */
#include <csignal>
#include <thread>

#include <gmock/gmock.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/log.h"
#include "engine/math/random.h"
#include "engine/platform/temporary_folder.h"
#include "engine/storage/preferences.h"

namespace engine {
namespace {

// Each save changes many values together, and says that it is done once it is on the disk.
[[noreturn]] void saveForEver(const std::string& folder, volatile int& lastSaved) {
    Preferences store(folder);
    for (int save = store.integer("first") + 1;; ++save) {
        store.setInteger("first", save);
        // The length changes from save to save, so a mix shows: save 9 writes 5000 + 2 * 1000 =
        // 7000.
        store.setText("middle", std::string(5000 + save % 7 * 1000, 'x'));
        store.setInteger("second", save);
        store.writeNow();
        // Set only after the write, so a kill in between leaves the disk one save ahead, never
        // behind.
        lastSaved = save;
    }
}

TEST(AProcessKilledWhileItSaves, LeavesItsLastWholeSaveOrTheOneUnderWay) {
    const TemporaryFolder folder;
    const LogCapture quiet;
    // Plain memory would be copied by fork(), and the child's count would never reach the parent.
    void* shared =
        mmap(nullptr, sizeof(int), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    volatile int& lastSaved = *static_cast<int*>(shared);
    Random random(1);

    for (int kill = 0; kill < 200; ++kill) {
        const int before = lastSaved;
        const pid_t child = fork();
        if (child == 0) saveForEver(folder.path(), lastSaved);
        // Waits for this child's first save, but not for ever should the child end by itself.
        while (lastSaved == before && waitpid(child, nullptr, WNOHANG) == 0)
            std::this_thread::yield();
        std::this_thread::sleep_for(std::chrono::microseconds(random.below(4000)));
        ASSERT_EQ(::kill(child, SIGKILL), 0);
        waitpid(child, nullptr, 0);

        const Preferences store(folder.path());
        const int found = store.integer("first");
        ASSERT_THAT(found - lastSaved, testing::AnyOf(0, 1)) << "after kill " << kill;
        ASSERT_EQ(store.integer("second"), found);
        ASSERT_EQ(store.text("middle").size(), 5000u + found % 7 * 1000);
    }
    munmap(shared, sizeof(int));
}

}  // namespace
}  // namespace engine
