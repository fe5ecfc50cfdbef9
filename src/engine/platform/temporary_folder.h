// An empty folder that is removed, with all it holds, when this object dies.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/fault.h"

namespace engine {

class TemporaryFolder {
public:
    TemporaryFolder() : path_(std::filesystem::temp_directory_path() / "verandel-XXXXXX") {
        require(mkdtemp(path_.data()), "cannot make a temporary folder");
    }
    ~TemporaryFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::string& path() const { return path_; }
    std::string file(const std::string& name) const { return path_ + '/' + name; }

private:
    std::string path_;
};

}  // namespace engine
