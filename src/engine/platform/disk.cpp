#include "engine/platform/disk.h"

#include <cerrno>
#include <cstdio>

#include <fcntl.h>
#include <unistd.h>

namespace engine {
namespace {

// A rename is durable only once its folder is synced. Some file systems refuse that, and the
// rename stands all the same, so a refusal is no failure.
void syncFolder(const std::filesystem::path& folder) {
    const int handle = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle < 0) return;
    ::fsync(handle);
    ::close(handle);
}

}  // namespace

std::optional<Disk::File> Disk::create(const std::filesystem::path& path) {
    constexpr mode_t ownerOnly = 0600;
    const File file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, ownerOnly);
    if (file < 0) return std::nullopt;
    return file;
}

bool Disk::write(File file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(file, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        bytes.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

bool Disk::sync(File file) {
    return ::fsync(file) == 0;
}

bool Disk::close(File file) {
    return ::close(file) == 0;
}

bool Disk::rename(const std::filesystem::path& from, const std::filesystem::path& to) {
    if (std::rename(from.c_str(), to.c_str()) != 0) return false;
    syncFolder(to.parent_path());
    return true;
}

Disk& systemDisk() {
    static Disk disk;
    return disk;
}

}  // namespace engine
