/*
 * The canvas keeps its top row first and the window its bottom row first, so copying to the window
 * or reading from it turns the picture over. The constructor gathers the attachments, and the
 * copies blit out of the canvas's own framebuffer. Every operation leaves its framebuffers bound,
 * so a caller binds its target again before drawing.
 */
#include "engine/render/gl/canvas.h"

#include "engine/fault.h"

namespace engine::gl {

Canvas::Canvas(glm::ivec2 size, int samples, GLuint texture) : size_(size) {
    bind();
    attach(GL_DEPTH_ATTACHMENT, depth_, GL_DEPTH_COMPONENT24, samples);
    if (texture != 0)
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    else
        attach(GL_COLOR_ATTACHMENT0, color_, GL_RGB8, samples);
    require(glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE,
            "a picture of that size cannot be drawn");
}

void Canvas::copyTo(const Canvas& other) const {
    bind();
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, other.framebuffer_);
    glBlitFramebuffer(0, 0, size_.x, size_.y, 0, 0, other.size_.x, other.size_.y,
                      GL_COLOR_BUFFER_BIT, other.size_ == size_ ? GL_NEAREST : GL_LINEAR);
}

void Canvas::copyToWindow(Rect area, bool coversWindow) const {
    const glm::ivec2 low = area.origin(), high = area.farCorner();
    bind();
    // Only the draw binding moves to the window; the canvas stays bound for reading, which the
    // blit needs.
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    if (!coversWindow) {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    // The swapped heights turn the picture over: row 0, its top, lands at high.y.
    glBlitFramebuffer(0, 0, size_.x, size_.y, low.x, high.y, high.x, low.y, GL_COLOR_BUFFER_BIT,
                      high - low == size_ ? GL_NEAREST : GL_LINEAR);
}

Image Canvas::read() const {
    Image image(size_.x, size_.y);
    bind();
    glReadPixels(0, 0, size_.x, size_.y, GL_RGBA, GL_UNSIGNED_BYTE, image.data());
    return image;
}

Image Canvas::readWindow(glm::ivec2 size) {
    Image bottomUp(size.x, size.y), image(size.x, size.y);
    bindWindow();
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    // Of three rows, row 0 goes to row 2 and row 1 stays.
    for (int row = 0; row < size.y; ++row)
        std::ranges::copy_n(bottomUp.data() + row * size.x, size.x,
                            image.data() + (size.y - 1 - row) * size.x);
    return image;
}

// Acts on whichever framebuffer is bound, so the constructor binds first.
void Canvas::attach(GLenum slot, GLuint buffer, GLenum format, int samples) const {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size_.x, size_.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, slot, GL_RENDERBUFFER, buffer);
}

}  // namespace engine::gl
