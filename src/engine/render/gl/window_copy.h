// Shows a picture of the screen in the window, in software. The driver fills a rectangle that does
// nothing but read a picture by a quick path of its own, which a copy between framebuffers never
// takes and which does not work with a depth buffer: so the window has none, and the cameras draw
// into pictures of their own.
#pragma once

#include "engine/math/rect.h"
#include "engine/render/gl/handle.h"

namespace engine::gl {

class WindowCopy {
public:
    WindowCopy();
    ~WindowCopy() { glDeleteProgram(program_); }
    WindowCopy(const WindowCopy&) = delete;
    WindowCopy& operator=(const WindowCopy&) = delete;

    // Fills `area` of the window, counted from its top, with the picture in `texture`, whose top
    // row comes first: smoothly where it is enlarged. The rest of the window goes black.
    void show(GLuint texture, glm::ivec2 pictureSize, Rect area, glm::ivec2 windowSize) const;

private:
    GLuint program_;
    VertexArrayHandle noVertices_;
};

}  // namespace engine::gl
