/*
 * Builds a shader program for each combination of features and feeds it a draw's values. A draw
 * and the spot's state are reduced to a variant, whose switches become #define lines ahead of the
 * shared shader text. The constructor compiles, links and fixes the block and texture units once;
 * use() then sets what changes with each draw. A program must be used only for draws that reduce
 * to its variant, as use() doesn't check.
 */
#include "engine/render/gl/program.h"

#include "engine/fault.h"
#include "engine/storage/asset_files.h"

namespace engine::gl {
namespace {

std::string fragmentFileOf(Shading shading) {
    switch (shading) {
        case Shading::water:
            return "water.frag";
        case Shading::sky:
            return "sky.frag";
        case Shading::distanceField:
            return "distance_field.frag";
        case Shading::flat:
            return "flat.frag";
        default:
            return "surface.frag";
    }
}

// A switch that is off is left undefined rather than defined as 0, so shaders must test for its
// presence. Plain alpha blending has no switch: it is what remains when SOLID, CUT_OUT and
// ADDITIVE are all absent.
std::string switchesOf(const Variant& variant) {
    const std::pair<std::string, bool> switches[] = {
        {"LIT", variant.shading == Shading::lit},
        {"SOLID", variant.blending == Blending::opaque},
        {"CUT_OUT", variant.blending == Blending::cutOut},
        {"ADDITIVE", variant.blending == Blending::additive},
        {"TEXTURED", variant.textured},
        {"FOGGED", variant.fogged},
        {"GLOSSY", variant.glossy},
        {"TWO_SIDED", variant.twoSided},
        {"NORMAL_MAPPED", variant.normalMapped},
        {"GROUND", variant.ground},
        {"SPOT", variant.spot},
    };
    std::string text;
    for (const auto& [name, on] : switches)
        if (on) text += "#define " + name + "\n";
    return text;
}

// Shaders and programs tell of their failures through twin functions.
void requireSuccess(GLuint name, GLenum step, decltype(glGetShaderiv) ask,
                    decltype(glGetShaderInfoLog) readLog) {
    GLint succeeded = GL_FALSE;
    ask(name, step, &succeeded);
    if (succeeded) return;
    char log[2048] = "";
    readLog(name, sizeof log, nullptr, log);
    raiseFault("a shader cannot be built", log);
}

// The program holds the shader from here on, so the early deletion only marks it, and its log can
// still be read below.
void attachShader(GLuint program, GLenum stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);  // takes effect when it is detached
    requireSuccess(shader, GL_COMPILE_STATUS, glGetShaderiv, glGetShaderInfoLog);
}

void freeShadersOf(GLuint program) {
    // Both entries are read back, so the program must have exactly the two shaders that
    // linkProgram attaches.
    GLuint shaders[2];
    glGetAttachedShaders(program, std::size(shaders), nullptr, shaders);
    for (const GLuint shader : shaders) glDetachShader(program, shader);
}

GLuint build(const Variant& variant) {
    // The version has to come first in the source. The closing #line restarts the count, so that a
    // line number in an error log is that of the shader's own file and not of the joined text; it
    // needs a line to itself, so common.glsl must end with a line break.
    const std::string preamble =
        "#version 300 es\n" + switchesOf(variant) + readAsset("shaders/common.glsl") + "#line 1\n";
    return linkProgram(preamble + readAsset("shaders/surface.vert"),
                       preamble + readAsset("shaders/" + fragmentFileOf(variant.shading)));
}

void setColor(GLint location, Color color) {
    glUniform4f(location, color.r, color.g, color.b, color.a);
}

}  // namespace

// The caller owns the program returned. The shaders are let go only after linking, which needs
// them attached.
GLuint linkProgram(const std::string& vertexSource, const std::string& fragmentSource) {
    const GLuint program = glCreateProgram();
    attachShader(program, GL_VERTEX_SHADER, vertexSource);
    attachShader(program, GL_FRAGMENT_SHADER, fragmentSource);
    glLinkProgram(program);
    requireSuccess(program, GL_LINK_STATUS, glGetProgramiv, glGetProgramInfoLog);
    freeShadersOf(program);
    return program;
}

Variant Variant::of(const Draw& draw, bool spotIsOn) {
    const Material& material = *draw.material;
    const bool lit = material.shading == Shading::lit;
    // A cut-out has no partial cover, so at an opacity of 0.5, say, it is drawn with alpha
    // blending instead.
    const bool fadedCutOut = material.blending == Blending::cutOut && draw.opacity < 1;
    return {.shading = material.shading,
            .blending = fadedCutOut ? Blending::alpha : material.blending,
            .textured = material.texture != nullptr,
            .fogged = material.fogged,
            .glossy = lit && material.gloss > 0,
            .twoSided = lit && material.twoSided,
            .normalMapped = draw.maps && draw.maps->normals,
            .ground = draw.maps && draw.maps->detail,
            .spot = spotIsOn && (lit || material.shading == Shading::water)};
}

Program::Program(const Variant& variant) : name_(build(variant)) {
    // glUniform calls act on the program in use, so this comes first. The units stay with the
    // program and needn't be set again.
    glUseProgram(name_);
    glUniformBlockBinding(name_, glGetUniformBlockIndex(name_, "Pass"), passBlockBinding);
    glUniform1i(locate("picture"), pictureUnit);
    glUniform1i(locate("normals"), normalsUnit);
    glUniform1i(locate("detail"), detailUnit);
}

void Program::use(const Draw& draw) const {
    const Material& material = *draw.material;
    // An opaque material's own alpha is ignored, but the draw's opacity still applies: alpha 0.3
    // at opacity 1 gives 1 if opaque and 0.3 otherwise.
    const float alpha = material.blending == Blending::opaque ? 1 : material.color.a;
    glUseProgram(name_);
    glUniformMatrix4fv(ownToWorld_, 1, GL_FALSE, &draw.ownToWorld[0][0]);
    setColor(tint_, material.color.withAlpha(alpha * draw.opacity));
    glUniform4f(tilingAndOffset_, material.tiling.x, material.tiling.y, material.offset.x,
                material.offset.y);
    // Gloss travels in the glow's alpha channel.
    setColor(glowAndGloss_, material.glow.withAlpha(material.gloss));
    setColor(outlineColor_, material.outline.color);
    glUniform1f(outlineWidth_, material.outline.width);
    // Without maps the rates keep their earlier values, and such a draw's variant has GROUND off.
    // Sizes are sent as reciprocals, so neither may be 0.
    if (draw.maps)
        glUniform2f(detailRates_, 1 / draw.maps->detailSize, 1 / square(draw.maps->detailDistance));
}

}  // namespace engine::gl
