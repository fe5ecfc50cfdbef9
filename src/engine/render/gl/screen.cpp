/*
 * Gives a screen's canvas a colour texture stored in BGRA order where the driver wants that, and 0
 * elsewhere.
 */
#include "engine/render/gl/screen.h"

#include <GLES2/gl2ext.h>

#include "engine/render/gl/driver.h"

namespace engine::gl {
namespace {

// Gives 0 where that is of no use.
GLuint allocateLikeWindow(GLuint texture, glm::ivec2 size) {
    if (!wantsPicturesInWindowOrder()) return 0;
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_BGRA_EXT, size.x, size.y, 0, GL_BGRA_EXT, GL_UNSIGNED_BYTE,
                 nullptr);
    return texture;
}

}  // namespace

// Relies on colors being declared before canvas, so the texture name exists here.
Screen::Screen(glm::ivec2 size) : canvas(size, 0, allocateLikeWindow(colors, size)) {}

}  // namespace engine::gl
