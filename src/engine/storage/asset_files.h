// The files that ship with the game. They lie in share/verandel beside the program's bin folder:
// what was written by hand under "assets/", and next to that what the build made or gathered.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The full path of a shipped file, such as "assets/shaders/surface.vert".
std::string shippedPath(std::string_view name);

// A whole file; nothing when it cannot be read.
std::optional<std::string> readFile(const std::string& path);

// A file under "assets/" that may be absent, and one that must be there.
std::optional<std::string> findAsset(std::string_view name);
std::string readAsset(std::string_view name);

}  // namespace engine
