/*
 * Puts Preferences through restarts, damaged files and failing disks, using real files in a
 * temporary folder. Two disks derived from the real one steer it: one fails at a chosen call, the
 * other holds the writer at its first sync. The fixture stores and reads through short-lived
 * Preferences, so a value it reads has come from the folder and not from memory. Captured warnings
 * show that a fault is reported, and how often.
 */
#include "engine/storage/preferences.h"

#include <fstream>
#include <latch>
#include <utility>

#include <gmock/gmock.h>

#include "engine/log.h"
#include "engine/platform/disk.h"
#include "engine/platform/temporary_folder.h"
#include "engine/storage/asset_files.h"

namespace engine {
namespace {

using testing::SizeIs;

// Works until its given number of calls is used up, then fails as a full disk does: a write stores
// half its bytes. A disk that lies reports that write as a success.
class FailingDisk : public Disk {
public:
    // A disk that fails once recovers after that call; fromThenOn does not. One that lies also
    // recovers, but its failed write claims success, so the result alone can't reveal the missing
    // half.
    enum class Failure { once, fromThenOn, lies };

    FailingDisk(int goodCalls, Failure failure) : goodCalls_(goodCalls), failure_(failure) {}

    bool hasFailed() const { return goodCalls_ < 0; }

    std::optional<File> create(const std::filesystem::path& path) override {
        return works() ? Disk::create(path) : std::nullopt;
    }
    bool write(File file, std::string_view bytes) override {
        if (works()) return Disk::write(file, bytes);
        Disk::write(file, bytes.substr(0, bytes.size() / 2));
        return failure_ == Failure::lies;
    }
    bool sync(File file) override { return works() && Disk::sync(file); }
    // Closes first and counts after, so a close made to fail still gives the file back.
    bool close(File file) override { return Disk::close(file) && works(); }
    bool rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
        return works() && Disk::rename(from, to);
    }

private:
    bool works() {
        --goodCalls_;
        // With goodCalls 1, the first call leaves 0 and works, the second leaves -1 and fails. The
        // third leaves -2, which works again unless the failure is fromThenOn.
        return failure_ == Failure::fromThenOn ? goodCalls_ >= 0 : goodCalls_ != -1;
    }

    int goodCalls_;
    Failure failure_;
};

// Holds its first sync until let go, as a busy disk keeps a writer waiting, and keeps what was
// written.
class HeldDisk : public Disk {
public:
    bool sync(File file) override {
        if (!std::exchange(heldOnce_, true)) {
            held.count_down();
            letGo.wait();
        }
        return Disk::sync(file);
    }
    bool write(File file, std::string_view bytes) override {
        written.emplace_back(bytes);
        return Disk::write(file, bytes);
    }

    // The writer counts held down to say that it has arrived, then waits for the test to count
    // letGo down.
    std::latch held{1}, letGo{1};
    std::vector<std::string> written;

private:
    bool heldOnce_ = false;
};

class StoredPreferences : public testing::Test {
protected:
    void storeStars(int stars) {
        Preferences stored(folder.path());
        stored.setInteger("stars", stars);
        stored.writeNow();
    }
    int storedStars() { return Preferences(folder.path()).integer("stars", -1); }
    void overwriteFile(const std::string& text) { std::ofstream(file) << text; }

    LogCapture log;
    TemporaryFolder folder;
    std::string file = folder.file("preferences.json");
};

TEST_F(StoredPreferences, ValuesOfEachTypeSurviveARestart) {
    const std::string newFolder = folder.file("not/made/yet");
    {
        Preferences first(newFolder);
        first.setInteger("lowest", INT_MIN);
        first.setNumber("whole", 3);
        first.setNumber("tenth", 0.1f);
        first.setText("name", "Hélico \"1\"\n");
        // A lone 0xff byte is not UTF-8; it must not keep the other values from being stored.
        first.setText("broken", "\xff");
        first.setInteger("erased", 1);
        first.erase("erased");
        first.writeNow();
    }
    const Preferences second(newFolder);
    EXPECT_EQ(second.integer("lowest"), INT_MIN);
    EXPECT_EQ(second.number("whole"), 3);
    EXPECT_EQ(second.number("tenth"), 0.1f);
    EXPECT_EQ(second.text("name"), "Hélico \"1\"\n");
    EXPECT_FALSE(second.contains("erased"));
    EXPECT_THAT(log.take(Severity::warning), SizeIs(0));
}

TEST_F(StoredPreferences, AValueOfTheWrongTypeReadsAsItsFallback) {
    // huge is 2^32 + 1, which would read as 1 if cut to 32 bits, and vast is beyond the range of a
    // float. Both must give the fallback, not a mangled number.
    overwriteFile(R"({"text": "7", "number": 1.5, "integer": 2, "huge": 4294967297, "list": [1],
                      "nothing": null, "vast": 1e300})");
    const Preferences stored(folder.path());
    for (const char* key : {"text", "number", "huge", "list", "nothing"}) {
        EXPECT_EQ(stored.integer(key, -1), -1) << key;
    }
    EXPECT_EQ(stored.number("vast", -1), -1);
    EXPECT_EQ(stored.text("integer", "fallback"), "fallback");
    EXPECT_EQ(stored.integer("integer"), 2);
}

TEST_F(StoredPreferences, AFramesChangesAreWrittenTogetherAtItsEndIfItSaved) {
    {
        Preferences stored(folder.path());
        stored.setInteger("owned", 1);
        // No save was asked for yet, so this frame's end writes nothing. The save below does not
        // write by itself either; it lets the next endFrame do so.
        stored.endFrame();
        stored.save();
        EXPECT_FALSE(readFile(file));
        stored.setInteger("stars", 4);
        stored.endFrame();
    }
    EXPECT_EQ(storedStars(), 4);
}

TEST_F(StoredPreferences, AFrameDoesNotWaitForTheDiskAndOnlyTheNewestValuesAreWritten) {
    HeldDisk disk;
    {
        Preferences stored(folder.path(), disk);
        for (const int stars : {1, 2, 3}) {
            stored.setInteger("stars", stars);
            stored.save();
            stored.endFrame();
            // Waits until the writer is stuck in its first sync, so that 2 and 3 arrive while it
            // is busy and 3 replaces 2. If endFrame waited for the disk, the loop would never get
            // past its first round.
            if (stars == 1) disk.held.wait();
        }
        disk.letGo.count_down();
    }
    EXPECT_EQ(storedStars(), 3);
    EXPECT_THAT(disk.written, testing::Not(testing::Contains(testing::HasSubstr(": 2"))));
}

TEST_F(StoredPreferences, AFailureAtAnyStepOfWritingLeavesTheOldFileAndIsReported) {
    using enum FailingDisk::Failure;
    for (const FailingDisk::Failure failure : {once, fromThenOn, lies}) {
        int goodCalls = 0;
        // Each round allows one more good call, which moves the failure one step further, until a
        // whole write passes. storeStars uses the real disk, so a round begins with a good file
        // holding 1.
        for (bool failed = true; failed; ++goodCalls) {
            SCOPED_TRACE(goodCalls);
            storeStars(1);
            FailingDisk disk(goodCalls, failure);
            {
                Preferences stored(folder.path(), disk);
                stored.setInteger("stars", 2);
                stored.writeNow();
            }
            failed = disk.hasFailed();
            EXPECT_THAT(readFile(file).value_or(""), testing::HasSubstr(failed ? ": 1" : ": 2"));
            EXPECT_EQ(storedStars(), failed ? 1 : 2);
            EXPECT_THAT(log.take(Severity::warning), SizeIs(failed ? 1 : 0));
        }
        // Create, write, sync, close and rename, for both the backup and the file, are ten calls.
        // The round with 10 good calls is then the first to pass, and the loop's step leaves
        // goodCalls at 11.
        EXPECT_GT(goodCalls, 10) << "each step of both the backup and the file should have failed";
    }
}

TEST_F(StoredPreferences, AFailedWriteIsTriedAgainByTheNextSave) {
    // The second call fails and those after it work. Nothing is set between the two writeNow
    // calls, so the failed write must leave the change marked as unsaved.
    FailingDisk disk(1, FailingDisk::Failure::once);
    {
        Preferences stored(folder.path(), disk);
        stored.setInteger("stars", 5);
        stored.writeNow();
        stored.writeNow();
    }
    EXPECT_EQ(storedStars(), 5);
}

TEST_F(StoredPreferences, ADamagedFileIsSetAsideAndTheBackupIsUsed) {
    const std::vector<std::string> damages{R"({"stars": 2)", "", "\x01\xfe garbage", "[2]"};
    for (const std::string& damage : damages) {
        storeStars(1);
        // Storing twice leaves 1 in the backup and 2 in the file, so reading 1 proves that the
        // backup was used.
        storeStars(2);
        overwriteFile(damage);
        EXPECT_EQ(storedStars(), 1);
        EXPECT_EQ(storedStars(), 1) << "also when nothing was saved in between";
        EXPECT_THAT(log.take(Severity::warning), SizeIs(1));
    }
    for (std::size_t index = 0; index < damages.size(); ++index) {
        EXPECT_EQ(readFile(file + ".damaged-" + std::to_string(index + 1)), damages[index]);
    }
}

TEST_F(StoredPreferences, ADamagedFileThatCannotBeSetAsideIsNotOverwritten) {
    overwriteFile("garbage");
    // Only the first call fails, the move aside during loading. The disk works afterwards, so
    // Preferences itself must hold back from writing over the garbage.
    FailingDisk disk(0, FailingDisk::Failure::once);
    Preferences stored(folder.path(), disk);
    stored.setInteger("stars", 1);
    stored.writeNow();
    EXPECT_EQ(readFile(file), "garbage");
}

TEST_F(StoredPreferences, AFolderThatCannotBeWrittenGivesOneWarningAndTheGameGoesOn) {
    overwriteFile("a file where a folder should be");
    Preferences stored(file + "/data");
    for (const int stars : {1, 2, 3}) {
        stored.setInteger("stars", stars);
        stored.writeNow();
    }
    EXPECT_EQ(stored.integer("stars"), 3);
    EXPECT_THAT(log.take(Severity::warning), SizeIs(1));
}

}  // namespace
}  // namespace engine
