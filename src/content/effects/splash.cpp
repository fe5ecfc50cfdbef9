/*
 * Builds what water does when disturbed: lasting ripples as an effect to attach, and a splash as a
 * template body. The splash joins a plume of puffs, a spray of droplets derived from it, and a
 * sound, then removes itself.
 */
#include "content/effects/splash.h"

#include "content/palette.h"
#include "content/sounds/sounds.h"
#include "engine/audio/sound_source.h"
#include "engine/render/effects/particle_emitter.h"
#include "engine/render/stock_textures.h"

namespace content {
namespace {

constexpr float splashSeconds = 4;

// Painted once, on first use, and shared from then on.
const SharedTexture& foamRing() {
    static const SharedTexture ring = share(Image::painted(128, 128, [](Vec2 uv) {
        // 0 at the centre, 1 at the middle of each side and more in the corners.
        const float reach = length(uv * 2.0f - 1.0f);
        // Rises from 0.65, peaks at 0.92 and is back to nothing at 1, which also leaves the
        // corners clear.
        const float crest = smoothStep(0.65f, 0.92f, reach) * smoothStep(0, 0.08f, 1 - reach);
        // Noise breaks the ring into patches: below about 0.18 there is no foam, above about 0.64
        // it is full.
        return colors::white.withAlpha(crest * clamp01(2.2f * tilingNoise(uv, 12, 2) - 0.4f));
    }));
    return ring;
}

ParticleEffect plume() {
    return {.material = makeMaterial({.blending = Blending::alpha, .texture = stock::puff()}),
            .rate = 0,
            .burst = 44,
            .ringRadius = {0.5f, 2.2f},
            .spread = 10,
            .speed = {2, 9},
            .outwardSpeed = {0.5f, 2.5f},
            .acceleration = worldUp * -9.8f,
            .life = {0.9f, 1.5f},
            .size = {1.2f, 2},
            .growth = 2,
            .spin = 60,
            .colors = {palette::foam, palette::foam.withAlpha(0.7f), palette::foam.withAlpha(0)}};
}

// Starts from the plume, so changes there to gravity, life or colours reach the droplets too.
ParticleEffect droplets() {
    ParticleEffect effect = plume();
    // Drops the puff texture, since these are drawn as streaks.
    effect.material = {};
    effect.shape = ParticleShape::streak;
    effect.burst = 120;
    effect.speed = {6, 13};
    effect.outwardSpeed = {1, 6};
    effect.size = {0.12f, 0.25f};
    return effect;
}

}  // namespace

// The rings stand still and widen by growth alone. At 2.5 a second for 1.2 s, three overlap.
ParticleEffect effects::ripples() {
    return {.material = makeMaterial({.blending = Blending::alpha, .texture = foamRing()}),
            .shape = ParticleShape::level,
            .rate = 2.5f,
            .speed = {0},
            .life = {1.2f},
            .size = {5},
            .growth = 3.2f,
            .spin = 20,
            .colors = {palette::foam.withAlpha(0), palette::foam.withAlpha(0.7f),
                       palette::foam.withAlpha(0)}};
}

void buildSplash(Object& root) {
    root.add<ParticleEmitter>(plume());
    root.add<ParticleEmitter>(droplets());
    root.add<SoundSource>({.clip = sounds::splash(), .playsWhenEnabled = true});
    // Well past the 1.5 s that the longest-lived particle lasts.
    root.destroyAfter(splashSeconds);
}

}  // namespace content
