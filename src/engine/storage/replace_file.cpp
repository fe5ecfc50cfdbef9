/*
 * Writes the contents to a file beside the target, with ".new" added to its name, and renames it
 * over the target only once they are synced and read back equal. The first step to fail stops the
 * chain, and the leftover is removed.
 */
#include "engine/storage/replace_file.h"

#include "engine/storage/asset_files.h"

namespace engine {
namespace {

bool writeAndSync(const std::filesystem::path& path, std::string_view contents, Disk& disk) {
    const std::optional<Disk::File> file = disk.create(path);
    if (!file) return false;
    const bool synced = disk.write(*file, contents) && disk.sync(*file);
    // Closing is tried even after a failed write or sync, so that the file is not left open.
    const bool closed = disk.close(*file);
    return synced && closed;
}

}  // namespace

bool replaceFile(const std::filesystem::path& path, std::string_view contents, Disk& disk) {
    std::error_code ignored;  // A folder that cannot be made shows when the file is created.
    std::filesystem::create_directories(path.parent_path(), ignored);

    const std::filesystem::path temporary = path.string() + ".new";
    const bool written = writeAndSync(temporary, contents, disk) &&
                         readFile(temporary) == contents && disk.rename(temporary, path);
    if (!written) std::filesystem::remove(temporary, ignored);
    return written;
}

}  // namespace engine
