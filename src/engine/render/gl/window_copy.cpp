#include "engine/render/gl/window_copy.h"

#include "engine/render/gl/program.h"
#include "engine/storage/asset_files.h"

namespace engine::gl {
namespace {

// At medium precision the picture's colours would be turned to halves and back, which the quick
// path does not take.
constexpr const char* preamble =
    "#version 300 es\nprecision highp float;\n"
    "precision highp sampler2D;\n#line 1\n";

}  // namespace

WindowCopy::WindowCopy()
    : program_(linkProgram(preamble + readAsset("shaders/window_copy.vert"),
                           preamble + readAsset("shaders/window_copy.frag"))) {
    glUseProgram(program_);
    glUniform1i(glGetUniformLocation(program_, "picture"), pictureUnit);
}

void WindowCopy::show(GLuint texture, glm::ivec2 pictureSize, Rect area,
                      glm::ivec2 windowSize) const {
    const Rect upright = area.flippedIn(static_cast<float>(windowSize.y));
    const glm::ivec2 low = glm::round(upright.origin()), size = glm::round(upright.size());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (low != glm::ivec2(0) || size != windowSize) {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    glViewport(low.x, low.y, size.x, size.y);
    glUseProgram(program_);
    glActiveTexture(GL_TEXTURE0 + pictureUnit);
    glBindTexture(GL_TEXTURE_2D, texture);
    const GLint filter = size == pictureSize ? GL_NEAREST : GL_LINEAR;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    for (const GLenum capability :
         {GL_BLEND, GL_DEPTH_TEST, GL_CULL_FACE, GL_SCISSOR_TEST, GL_POLYGON_OFFSET_FILL})
        glDisable(capability);
    glBindVertexArray(noVertices_);
    glDrawArrays(GL_TRIANGLES, 0, 6);
    // Filled on its own, the rectangle takes the quick path; in a batch with triangles over it, the
    // driver would fill the parts of the screen that they touch the slow way.
    glFlush();
}

}  // namespace engine::gl
