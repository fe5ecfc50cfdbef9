/*
 * Finds the executable through the link that Linux keeps in /proc.
 */
#include "engine/platform/program_folder.h"

namespace engine {

std::filesystem::path programFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

}  // namespace engine
