// Writing a file in one piece: it is either replaced completely or left as it was, whatever fails
// and whenever the power goes.
#pragma once

#include <filesystem>
#include <string_view>

#include "engine/platform/disk.h"

namespace engine {

// Writes a temporary file, syncs it, reads it back, then renames it. Makes any missing folders.
[[nodiscard]] bool replaceFile(const std::filesystem::path& path, std::string_view contents,
                               Disk& disk = systemDisk());

}  // namespace engine
