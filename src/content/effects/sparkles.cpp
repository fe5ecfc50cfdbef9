/*
 * Makes glittering particles from one shared glare material: a steady ring of rising motes, given
 * as an effect for the caller to attach, and a single star burst, given as a template that cleans
 * up after itself.
 */
#include "content/effects/sparkles.h"

#include "content/palette.h"
#include "engine/render/effects/particle_emitter.h"
#include "engine/render/stock_textures.h"

namespace content::effects {
namespace {

const SharedMaterial& glint() {
    static const SharedMaterial material = makeMaterial(
        {.shading = Shading::unlit, .blending = Blending::alpha, .texture = stock::glare()});
    return material;
}

void buildStarBurst(Object& root) {
    // Serves as both the longest life of a particle and the time until the root is removed, so
    // that no glint is cut off; keep the two tied.
    constexpr float life = 1.4f;
    root.add<ParticleEmitter>(
        {.material = glint(),
         .rate = 0,
         .burst = 70,
         .spread = 180,
         .speed = {8, 22},
         .acceleration = {0, -6, 0},
         .drag = 2.2f,
         .life = {0.7f, life},
         .size = {1.2f, 2.6f},
         .growth = 0.3f,
         .spin = 200,
         .colors = {colors::white, palette::yellow, palette::gold, palette::orange.withAlpha(0)}});
    root.destroyAfter(life);
}

}  // namespace

// Equal radii put the motes on the ring's line, not in a band. At 16 a second for up to 2.6 s,
// about 42 are alive at a time.
ParticleEffect risingMotes(float radius, Color color) {
    return {.material = glint(),
            .rate = 16,
            .alreadyRunning = true,
            .ringRadius = {radius, radius},
            .speed = {2, 4},
            .life = {1.6f, 2.6f},
            .size = {0.7f, 1.3f},
            .growth = 0.4f,
            .colors = {color.withAlpha(0), colors::white, color, color.withAlpha(0)},
            .visibleDistance = 250};
}

const Template& starBurst() {
    // Made on first use and kept until the program ends, so the reference stays valid.
    static const Template burst{"StarBurst", buildStarBurst};
    return burst;
}

}  // namespace content::effects
