// Ownership of OpenGL's objects. Each is created with its handle and deleted with it.
#pragma once

#include <GLES3/gl3.h>

namespace engine::gl {

template <void (*generate)(GLsizei, GLuint*), void (*destroy)(GLsizei, const GLuint*)>
class Handle {
public:
    Handle() { generate(1, &name_); }
    ~Handle() { destroy(1, &name_); }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;

    operator GLuint() const { return name_; }

private:
    GLuint name_ = 0;
};

using BufferHandle = Handle<glGenBuffers, glDeleteBuffers>;
using FramebufferHandle = Handle<glGenFramebuffers, glDeleteFramebuffers>;
using RenderbufferHandle = Handle<glGenRenderbuffers, glDeleteRenderbuffers>;
using TextureHandle = Handle<glGenTextures, glDeleteTextures>;
using VertexArrayHandle = Handle<glGenVertexArrays, glDeleteVertexArrays>;

}  // namespace engine::gl
