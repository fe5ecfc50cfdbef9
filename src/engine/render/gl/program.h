// The shader programs. Each variant is compiled with only the features that it uses, because a
// software renderer pays for both sides of every branch.
#pragma once

#include <compare>
#include <string>

#include "engine/render/draw_queue.h"
#include "engine/render/gl/handle.h"

namespace engine::gl {

enum TextureUnit : GLuint { pictureUnit, normalsUnit, detailUnit };

inline constexpr GLuint passBlockBinding = 0;

struct Variant {
    Shading shading = Shading::unlit;
    Blending blending = Blending::opaque;
    bool textured = false;
    bool fogged = false;
    bool glossy = false;
    bool twoSided = false;
    bool normalMapped = false;
    bool ground = false;
    bool spot = false;

    static Variant of(const Draw& draw, bool spotIsOn);

    auto operator<=>(const Variant&) const = default;
};

// Raises a fault with the driver's account of what failed.
GLuint linkProgram(const std::string& vertexSource, const std::string& fragmentSource);

class Program {
public:
    explicit Program(const Variant& variant);
    ~Program() { glDeleteProgram(name_); }
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // Makes it the current program and hands it the draw's values.
    void use(const Draw& draw) const;

private:
    GLint locate(const char* uniform) const { return glGetUniformLocation(name_, uniform); }

    GLuint name_;
    GLint ownToWorld_ = locate("ownToWorld");
    GLint tint_ = locate("tint");
    GLint tilingAndOffset_ = locate("tilingAndOffset");
    GLint glowAndGloss_ = locate("glowAndGloss");
    GLint detailRates_ = locate("detailRates");
    GLint outlineColor_ = locate("outlineColor");
    GLint outlineWidth_ = locate("outlineWidth");
};

}  // namespace engine::gl
