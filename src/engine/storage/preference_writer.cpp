/*
 * Passes preference values to one writing thread through a single slot guarded by a mutex. One
 * condition variable serves both directions: it wakes the thread when values or the stop arrive,
 * and wakes finish when a write is over.
 */
#include "engine/storage/preference_writer.h"

#include "engine/storage/preference_file.h"

namespace engine {

PreferenceWriter::PreferenceWriter(std::unique_ptr<PreferenceFile> file)
    : file_(std::move(file)), thread_([this] { writeUntilStopped(); }) {}

PreferenceWriter::~PreferenceWriter() {
    {
        const std::scoped_lock lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    thread_.join();
}

void PreferenceWriter::write(PreferenceValues values) {
    {
        const std::scoped_lock lock(mutex_);
        waiting_ = std::move(values);
    }
    changed_.notify_all();
}

void PreferenceWriter::finish() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return !waiting_ && !writing_; });
}

// Stops only once nothing waits, so that the last values given are written.
void PreferenceWriter::writeUntilStopped() {
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return waiting_ || stopping_; });
        if (!waiting_) return;
        const PreferenceValues values = std::move(*waiting_);
        // An optional stays engaged after its value is moved out; without the reset the loop would
        // write again and finish would never return.
        waiting_.reset();
        writing_ = true;
        // The lock is released during the slow store, so that write can refill the slot. Until it
        // is over, writing_ keeps finish waiting although the slot is empty.
        lock.unlock();
        file_->store(values);
        lock.lock();
        writing_ = false;
        changed_.notify_all();
    }
}

}  // namespace engine
