// The preferences on disk: "preferences.json" and, beside it, its previous version as a backup.
// A file that cannot be understood is set aside under another name and never overwritten.
#pragma once

#include <filesystem>
#include <optional>

#include "engine/platform/disk.h"
#include "engine/storage/preferences.h"

namespace engine {

class PreferenceFile {
public:
    PreferenceFile(const std::filesystem::path& folder, Disk& disk);

    // The values of the file, or else of the backup, or else none.
    PreferenceValues load();

    // Warns of the first failure only; the next call tries again.
    void store(const PreferenceValues& values);

private:
    std::optional<PreferenceValues> readOrSetAside(const std::filesystem::path& path);
    bool write(const PreferenceValues& values);

    Disk& disk_;
    std::filesystem::path path_;
    std::filesystem::path backupPath_;
    // What `path_` holds, if it exists.
    std::optional<PreferenceValues> stored_;
    // A damaged file could not be moved out of the way, so writing would destroy it.
    bool blocked_ = false;
    bool warned_ = false;
};

}  // namespace engine
