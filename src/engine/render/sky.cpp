/*
 * Builds the cube of six cards that all skies share, and pairs the sky's shading with clouds of
 * the given cover.
 */
#include "engine/render/sky.h"

#include "engine/render/draw_queue.h"
#include "engine/render/stock_textures.h"

namespace engine {
namespace {

Mesh makeShell() {
    Mesh shell;
    for (const Vec3 angles :
         {Vec3{0, 0, 0}, {0, 90, 0}, {0, 180, 0}, {0, 270, 0}, {90, 0, 0}, {-90, 0, 0}}) {
        const glm::mat3 axes = glm::mat3_cast(fromAngles(angles));
        // Rounding removes the small errors of the rotations, so that neighbouring cards meet
        // exactly at their edges.
        addCard(shell, {glm::round(axes[2]), glm::round(axes[0]), glm::round(axes[1])});
    }
    return shell;
}

}  // namespace

const SharedMesh& skyShell() {
    static const SharedMesh shell = share(makeShell());
    return shell;
}

Material skyMaterial(float cloudCover) {
    return {.shading = Shading::sky, .texture = stock::clouds(cloudCover)};
}

}  // namespace engine
