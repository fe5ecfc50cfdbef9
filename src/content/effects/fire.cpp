/*
 * Describes flames, smoke and sparks as particle effects, and builds fires and explosions from
 * them. A fire adds the steady effects to an object as they are. An explosion takes the same
 * three, turns each into a single burst through once, and then overrides speeds, lives and
 * colours. Sizes scale most lengths and speeds, so that a large blaze moves like a small one seen
 * closer.
 */
#include "content/effects/fire.h"

#include "content/palette.h"
#include "engine/render/effects/particle_emitter.h"
#include "engine/render/stock_textures.h"

namespace content {
namespace {

constexpr float seenFromAfar = 1200;

// Lit smoke takes the plain transparent order and unlit flame the one above it, whichever emitter
// was added first.
SharedMaterial puffs(Shading shading) {
    // Fire shows through its own smoke.
    const int order = drawOrder::transparent + (shading == Shading::unlit ? 1 : 0);
    return makeMaterial({.shading = shading,
                         .blending = Blending::alpha,
                         .texture = stock::puff(),
                         .order = order});
}

// With no rate, the burst is all that comes out; the spread of 180 replaces the narrow column of
// flames and smoke.
ParticleEffect once(ParticleEffect effect, int count) {
    effect.rate = 0;
    effect.burst = count;
    effect.spread = 180;
    return effect;
}

// A size of 5 starts from flames of size 4 and flings them out at 5 to 11 metres a second; the
// drag then slows them.
ParticleEffect fireball(float size) {
    ParticleEffect effect = once(effects::flames(size * 0.8f), 14);
    effect.speed = {size, size * 2.2f};
    effect.drag = 4;
    effect.growth = 1.8f;
    // Flames fade in from a clear yellow; a burst swaps that first colour for sunlight.
    effect.colors.front() = palette::sunlight;
    return effect;
}

ParticleEffect blastCloud(float size) {
    ParticleEffect effect = once(effects::smoke(size * 0.7f), 8);
    effect.speed = {size * 0.6f, size * 1.4f};
    effect.drag = 2;
    effect.acceleration = worldUp * size;
    // The cloud outlasts the fireball (0.9 s) and the embers (1.3 s), so its longest life is what
    // makes explosionSeconds true.
    effect.life = {1.5f, explosionSeconds};
    effect.growth = 2;
    return effect;
}

// Keeps the pull of gravity from the sparks. A size of 4 gives speeds of 8 to 16 and streaks of
// 0.1 to 0.2.
ParticleEffect embers(float size) {
    ParticleEffect effect = once(effects::sparks(), 30);
    effect.speed = {size * 2, size * 4};
    effect.life = {0.6f, 1.3f};
    effect.size = {size * 0.025f, size * 0.05f};
    return effect;
}

}  // namespace

// At 22 a second, living 0.9 s at most, about 20 flames are alive at a time.
ParticleEffect effects::flames(float size) {
    return {.material = puffs(Shading::unlit),
            .rate = 22,
            .box = {size * 0.7f, 0, size * 0.7f},
            .spread = 12,
            .speed = {size * 0.7f, size * 1.3f},
            .acceleration = worldUp * size,
            .life = {0.5f, 0.9f},
            .size = {size * 0.7f, size},
            .growth = 0.4f,
            .spin = 90,
            .colors = {palette::yellow.withAlpha(0), palette::yellow, palette::flame,
                       palette::red.withAlpha(0.7f), palette::red.withAlpha(0)},
            .visibleDistance = seenFromAfar};
}

// Few but long-lived: 4 a second for up to 4.5 s makes some 18 puffs at a time, each growing as it
// thins out.
ParticleEffect effects::smoke(float size) {
    return {.material = puffs(Shading::lit),
            .rate = 4,
            .spread = 10,
            .speed = {size * 0.9f, size * 1.3f},
            .acceleration = {size * 0.12f, 0, size * 0.05f},
            .life = {3, 4.5f},
            .size = {size * 0.7f, size},
            .growth = 3,
            .spin = 25,
            .colors = {palette::smoke.withAlpha(0), palette::smoke.withAlpha(0.8f),
                       palette::smoke.withAlpha(0.55f), palette::steel.withAlpha(0.3f),
                       palette::steel.withAlpha(0)},
            .visibleDistance = seenFromAfar};
}

ParticleEffect effects::sparks() {
    return {.shape = ParticleShape::streak,
            .rate = 140,
            .spread = 180,
            .speed = {4, 11},
            .acceleration = worldUp * -9.8f,
            .life = {0.25f, 0.6f},
            .size = {0.08f, 0.14f},
            .colors = {palette::sunlight, palette::yellow, palette::flame.withAlpha(0)}};
}

void addFire(Object& object, float size) {
    object.add<ParticleEmitter>(effects::smoke(size));
    object.add<ParticleEmitter>(effects::flames(size));
}

void addExplosion(Object& object, float size) {
    // The three makers share one signature, which lets a plain list of functions be looped over.
    for (const auto make : {blastCloud, fireball, embers}) object.add<ParticleEmitter>(make(size));
}

}  // namespace content
