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
    void copyToWindow(Rect area) const;
    Image read() const;

private:
    void attach(GLenum slot, GLuint buffer, GLenum format, int samples) const;

    glm::ivec2 size_;
    FramebufferHandle framebuffer_;
    RenderbufferHandle color_;
    RenderbufferHandle depth_;
};

}  // namespace engine::gl
