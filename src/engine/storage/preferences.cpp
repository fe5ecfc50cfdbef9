/*
 * Keeps the values in a map in memory, which the getters and setters use, and hands whole copies
 * of it to the writer. The file is loaded once, on construction. Without a folder there is no
 * writer, and endFrame and writeNow write nothing.
 */
#include "engine/storage/preferences.h"

#include <utility>

#include "engine/storage/preference_file.h"
#include "engine/storage/preference_writer.h"

namespace engine {

Preferences::Preferences(const std::string& folder) : Preferences(folder, systemDisk()) {}

Preferences::Preferences(const std::string& folder, Disk& disk) {
    if (folder.empty()) return;
    auto file = std::make_unique<PreferenceFile>(folder, disk);
    // Loading comes before the move, as from then on the file belongs to the writer's thread.
    values_ = file->load();
    writer_ = std::make_unique<PreferenceWriter>(std::move(file));
}

Preferences::~Preferences() = default;

template <class Value>
Value Preferences::valueOr(std::string_view key, Value fallback) const {
    const auto found = values_.find(key);
    if (found == values_.end()) return fallback;
    // The type must match exactly: a key set to the integer 3 reads through number as the
    // fallback, not as 3.0.
    const Value* value = std::get_if<Value>(&found->second);
    return value ? *value : fallback;
}

bool Preferences::contains(std::string_view key) const {
    return values_.contains(key);
}

int Preferences::integer(std::string_view key, int fallback) const {
    return valueOr(key, fallback);
}

float Preferences::number(std::string_view key, float fallback) const {
    return valueOr(key, fallback);
}

std::string Preferences::text(std::string_view key, std::string_view fallback) const {
    return valueOr(key, std::string(fallback));
}

void Preferences::setInteger(std::string_view key, int value) {
    values_[std::string(key)] = value;
}

void Preferences::setNumber(std::string_view key, float value) {
    values_[std::string(key)] = value;
}

void Preferences::setText(std::string_view key, std::string_view value) {
    values_[std::string(key)] = std::string(value);
}

void Preferences::erase(std::string_view key) {
    values_.erase(std::string(key));
}

void Preferences::clear() {
    values_.clear();
}

void Preferences::endFrame() {
    // The exchange comes first, so the request is cleared even without a writer. Several calls of
    // save in one frame make one write.
    if (!std::exchange(saveWanted_, false) || !writer_) return;
    writer_->write(values_);
}

void Preferences::writeNow() {
    // The write below covers a pending save, so endFrame need not repeat it.
    saveWanted_ = false;
    if (!writer_) return;
    writer_->write(values_);
    writer_->finish();
}

}  // namespace engine
