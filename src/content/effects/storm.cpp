/*
 * Adds rain and lightning to a mission's objects. Rain brings its own lighting, sound and two
 * showers, one that goes with the weather object and a passing one over the opening scene.
 * Lightning is a bolt mesh and a light that both start dark and carry short flicker clips, handed
 * with four thunder sounds to a LightningStrike.
 */
#include "content/effects/storm.h"

#include "content/models/kit/solids.h"
#include "content/sounds/sounds.h"
#include "engine/audio/sound_source.h"
#include "engine/math/random.h"
#include "engine/render/animation/animator.h"
#include "engine/render/effects/particle_emitter.h"
#include "engine/render/light.h"
#include "engine/render/mesh_view.h"
#include "game/world/weather/storm_effects.h"

namespace content {
namespace {

// Set back against the slant of the rain: over 17 m of fall a drop drifts 3.4 m in x and 1.7 m in
// z.
constexpr Vec3 cloudBase{-3, 17, -4};
constexpr float longestFlyBy = 12;
constexpr Color flash = Color::hex(0xe6ecff);

// At 520 a second for 0.9 s, about 470 drops are alive. Each falls some 26 to 33 m in that time,
// so it passes well below a point 17 m under the emitter.
ParticleEffect rain() {
    const Color drop = Color::hex(0xd5e2f0, 0.55f);
    return {.shape = ParticleShape::streak,
            .streakSeconds = 0.045f,
            .rate = 520,
            .alreadyRunning = true,
            .box = {46, 0, 46},
            .direction = {0.2f, -1, 0.1f},
            .spread = 2,
            .speed = {30, 38},
            .followsEmitter = true,
            .life = {0.9f, 0.9f},
            .size = {0.05f, 0.08f},
            .colors = {drop, drop}};
}

// A jagged ribbon that hangs from that point, with forks.
Shape bolt(Vec2 from, float width, int kinks, Random& random) {
    Shape shape;
    for (; kinks > 0; --kinks) {
        // Each kink drops 8 to 16, so the main bolt's 15 kinks fall at least 120 from their start
        // at 110 and end below the strike's origin.
        const Vec2 to = from + Vec2(random.around(9), -random.between(8.0f, 16.0f));
        const Vec2 half(width / 2, 0);
        // The lower edge is narrowed by the same 0.93 as the next width, so that pieces meet
        // without a step.
        shape += face(
            {{to - half * 0.93f, 0}, {from - half, 0}, {from + half, 0}, {to + half * 0.93f, 0}});
        // Forks are 0.5 wide and so cannot fork again, which ends the recursion. A bolt that
        // starts at 2.2 stays above 1 for its first 11 kinks, and can fork at those.
        if (width > 1 && random.chance(0.3f)) shape += bolt(to, 0.5f, 4, random);
        from = to;
        width *= 0.93f;
    }
    return shape;
}

// Two flashes in 0.3 s: full, down to 30% at 0.08, full again at 0.14, then out. Ending at 0
// matches the dark state in which the bolt and the light begin.
Clip flicker(std::string name, Channel channel, float peak) {
    return {
        .name = std::move(name),
        .duration = 0.3f,
        .loops = false,
        .tracks = {{"", channel, {{0, peak}, {0.08f, peak * 0.3f}, {0.14f, peak}, {0.3f, 0.0f}}}}};
}

}  // namespace

void addRain(Object& parent, Vec3 openingScene) {
    Object& weather = parent.addChild("Rain");
    changeLighting& light = weather.add<changeLighting>();
    light.directionLightColor = Color::hex(0xaeb6c2);
    light.AmbientColor = Color::hex(0x7d889c);
    light.colorFog = Color::hex(0x8693a2);
    light.skyboxColor = Color::hex(0xb2b2b2);

    weather.add<SoundSource>(
        {.clip = sounds::rain(), .volume = 0.6f, .loop = true, .playsWhenEnabled = true});
    // The weather object itself is what gets moved, and the drops below go along as its child.
    weather.add<UpdateRainPosition>().rainObj = weather;
    weather.addChild("Drops", {cloudBase}).add<ParticleEmitter>(rain());

    // A child of the parent, not of the weather, so it stays over the scene while the other shower
    // moves.
    Object& overScene = parent.addChild("Drops", {openingScene + cloudBase});
    overScene.add<ParticleEmitter>(rain());
    overScene.destroyAfter(longestFlyBy);
}

void addLightning(Object& parent) {
    // A fixed seed gives the same bolt each time; trunk and forks draw from this one sequence, so
    // another draw in between would reshape it.
    Random random(4);
    Object& strike = parent.addChild("Lightning");
    strike
        .add<MeshView>(share(bolt({0, 110}, 2.2f, 15, random)),
                       makeMaterial({.shading = Shading::unlit,
                                     .blending = Blending::alpha,
                                     .color = flash,
                                     .twoSided = true,
                                     .fogged = false}))
        .opacity = 0;
    strike.add<Animator>({{flicker("lighting", Channel::opacity, 1)}});
    strike.add<SoundSource>({.clip = sounds::farThunder()});

    Object& light = strike.addChild("Flash");
    light.add<Light>({.color = flash, .intensity = 0});
    light.add<Animator>({{flicker("light_intensity", Channel::intensity, 0.55f)}});

    // Added last, once the clips, the sound source and the light that make up the strike are in
    // place.
    LightningStrike& lightning = strike.add<LightningStrike>();
    lightning.mainLight = light;
    lightning.storm1 = sounds::thunderCrack();
    lightning.storm2 = sounds::thunderClap();
    lightning.storm3 = sounds::thunderRoll();
    lightning.storm4 = sounds::farThunder();
}

}  // namespace content
