/*
 * Finds files relative to the program's folder and reads them whole. Both asset functions go
 * through readFile(); findAsset() passes a failure on as nothing, while readAsset() raises a
 * Fault.
 */
#include "engine/storage/asset_files.h"

#include <filesystem>
#include <fstream>

#include "engine/fault.h"
#include "engine/platform/program_folder.h"

namespace engine {

std::string shippedPath(std::string_view name) {
    // Worked out once, on first use. A program folder of /opt/game/bin gives
    // /opt/game/share/verandel.
    static const std::filesystem::path folder = programFolder().parent_path() / "share/verandel";
    return (folder / name).string();
}

std::optional<std::string> readFile(const std::string& path) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error) return std::nullopt;
    std::string bytes(size, '\0');
    std::ifstream file(path, std::ios::binary);
    // A file that will not open, or is shorter than the size just measured, fails here; an empty
    // file succeeds with an empty string.
    if (!file.read(bytes.data(), static_cast<std::streamsize>(size))) return std::nullopt;
    return bytes;
}

std::optional<std::string> findAsset(std::string_view name) {
    return readFile(shippedPath("assets/" + std::string(name)));
}

std::string readAsset(std::string_view name) {
    std::optional<std::string> bytes = findAsset(name);
    require(bytes.has_value(), "missing asset", name);
    return std::move(*bytes);
}

}  // namespace engine
