// Colour and depth to draw into. Every canvas is stored with its top row first, like an Image.
#pragma once

#include "engine/math/rect.h"
#include "engine/render/gl/handle.h"
#include "engine/render/image.h"

namespace engine::gl {

class Canvas {
public:
    // Draws into the texture if one is given, which rules out multisampling.
    explicit Canvas(glm::ivec2 size, int samples = 0, GLuint texture = 0);

    glm::ivec2 size() const { return size_; }
    void bind() const { glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_); }

    // A multisampled canvas can only be copied to a plain one of its size.
    void copyTo(const Canvas& other) const;
    // Fills the window's area with it, and clears the rest of the window.
    void copyToWindow(Rect area, bool coversWindow) const;
    Image read() const;

    static void bindWindow() { glBindFramebuffer(GL_FRAMEBUFFER, 0); }
    // What has been drawn into the window and not yet shown, with its top row first.
    static Image readWindow(glm::ivec2 size);

private:
    void attach(GLenum slot, GLuint buffer, GLenum format, int samples) const;

    glm::ivec2 size_;
    FramebufferHandle framebuffer_;
    RenderbufferHandle color_;
    RenderbufferHandle depth_;
};

}  // namespace engine::gl
