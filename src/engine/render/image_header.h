// What a picture file says of itself, read without decoding it: a few bytes from a stranger can
// claim to be a picture of gigabytes.
#pragma once

#include <optional>
#include <string_view>

#include "engine/math/vector.h"

namespace engine {

// In pixels. Nothing unless the bytes begin like a PNG or a JPEG.
std::optional<Vec2> declaredImageSize(std::string_view bytes);

}  // namespace engine
