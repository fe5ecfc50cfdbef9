/*
 * Searches the strings that the driver reports for telling words, which needs a current context.
 */
#include "engine/render/gl/driver.h"

#include <algorithm>
#include <array>

namespace engine::gl {

bool mentions(GLenum description, std::string_view word) {
    return std::string_view(reinterpret_cast<const char*>(glGetString(description))).find(word) !=
           std::string_view::npos;
}

bool drawsInSoftware() {
    return std::ranges::any_of(std::array{"llvmpipe", "softpipe", "SwiftShader", "Software"},
                               [](const char* name) { return mentions(GL_RENDERER, name); });
}

bool wantsPicturesInWindowOrder() {
    // Worked out at the first call and kept for the rest of the run, since the driver's answers
    // stay the same.
    static const bool wants =
        drawsInSoftware() && mentions(GL_EXTENSIONS, "GL_EXT_texture_format_BGRA8888");
    return wants;
}

}  // namespace engine::gl
