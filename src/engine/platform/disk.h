// The system calls by which a file is written. They are gathered in one class so that a test can
// make any one of them fail. Each answers whether it succeeded.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace engine {

class Disk {
public:
    // A file that is open for writing.
    using File = int;

    virtual ~Disk() = default;

    // Opens the file empty, whether or not it existed.
    virtual std::optional<File> create(const std::filesystem::path& path);
    virtual bool write(File file, std::string_view bytes);
    // Returns once the bytes would survive a power cut.
    virtual bool sync(File file);
    virtual bool close(File file);
    // Replaces `to` in one indivisible step.
    virtual bool rename(const std::filesystem::path& from, const std::filesystem::path& to);
};

Disk& systemDisk();

}  // namespace engine
