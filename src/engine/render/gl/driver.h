// What the OpenGL driver says of itself.
#pragma once

#include <string_view>

#include <GLES3/gl3.h>

namespace engine::gl {

// Whether the driver mentions the word among its renderer's name or its extensions.
bool mentions(GLenum description, std::string_view word);
bool drawsInSoftware();
// In software, only a picture in the window's order of bytes (blue, green, red, alpha) is filled by
// the driver's quick path.
bool wantsPicturesInWindowOrder();

}  // namespace engine::gl
