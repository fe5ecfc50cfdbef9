// Writes the preferences on a thread of its own. A save waits for the disk to confirm each step,
// which can take tens of milliseconds while other programs write, and a frame cannot wait that
// long. Values handed over while a write is under way replace those still waiting: only the
// newest reach the disk, and each whole.
#pragma once

#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include "engine/storage/preferences.h"

namespace engine {

class PreferenceFile;

class PreferenceWriter {
public:
    explicit PreferenceWriter(std::unique_ptr<PreferenceFile> file);
    // Writes what it was given before it goes.
    ~PreferenceWriter();
    PreferenceWriter(const PreferenceWriter&) = delete;
    PreferenceWriter& operator=(const PreferenceWriter&) = delete;

    void write(PreferenceValues values);
    // Returns once all that it was given is written, or has failed.
    void finish();

private:
    void writeUntilStopped();

    std::unique_ptr<PreferenceFile> file_;  // used by the writing thread alone
    std::mutex mutex_;
    std::condition_variable changed_;
    std::optional<PreferenceValues> waiting_;
    bool writing_ = false;
    bool stopping_ = false;
    std::thread thread_;  // last, so that it starts once all the rest is made
};

}  // namespace engine
