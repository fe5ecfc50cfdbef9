/*
 * Turns a draw's material and pose into OpenGL state, each setter writing both the on and the off
 * case so that nothing lingers from the draw before.
 */
#include "engine/render/gl/draw_state.h"

#include <GLES3/gl3.h>
#include <glm/matrix.hpp>

namespace engine::gl {
namespace {

constexpr float depthStepsPerBias = 4;

void turn(GLenum capability, bool on) {
    on ? glEnable(capability) : glDisable(capability);
}

}  // namespace

void setFixedState() {
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_DITHER);
}

void setBlending(Blending blending) {
    turn(GL_BLEND, blending == Blending::alpha || blending == Blending::additive);
    const GLenum kept = blending == Blending::additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA;
    // Alpha has factors of its own, so that it gathers coverage: 0.5 over 0.5 gives 0.5 + 0.5 *
    // 0.5 = 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, kept, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void setDepth(const Draw& draw) {
    const Material& material = *draw.material;
    const bool sky = material.shading == Shading::sky || draw.behindAll;
    turn(GL_DEPTH_TEST, !material.alwaysInFront);
    glDepthMask(material.shading == Shading::water || !(material.transparent() || sky));
    // Flattens the sky to depth 1, which GL_LEQUAL still passes where the buffer holds 1.
    glDepthRangef(sky ? 1 : 0, 1);
    turn(GL_POLYGON_OFFSET_FILL, material.depthBias != 0);
    // Negative offsets pull towards the eye: a bias of 1 gives -1 and -4.
    glPolygonOffset(-material.depthBias, -material.depthBias * depthStepsPerBias);
}

// Storing the top row first turns clockwise fronts anticlockwise; a mirroring pose turns them back.
void setFaces(const Draw& draw) {
    turn(GL_CULL_FACE, !draw.material->twoSided);
    const bool mirrored = glm::determinant(glm::mat3(draw.ownToWorld)) < 0;
    glFrontFace(mirrored ? GL_CW : GL_CCW);
}

}  // namespace engine::gl
