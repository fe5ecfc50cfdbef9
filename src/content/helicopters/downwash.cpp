/*
 * Gives a helicopter its ground shadow, a ring of dust and a water spray, as two child objects
 * plus an Ombre component on the helicopter itself. Dust and mist come from the same
 * outward-rolling puff and differ in colour.
 */
#include "content/helicopters/downwash.h"

#include "content/effects/splash.h"
#include "content/helicopters/shadow.h"
#include "content/palette.h"
#include "engine/render/effects/particle_emitter.h"
#include "engine/render/stock_textures.h"
#include "game/core/state/layers.h"
#include "game/helicopter/effects/ombre.h"

namespace content {
namespace {

// Puffs that roll outward from under the rotor.
ParticleEffect blownOutward(Color color) {
    // The colours fade each puff in and out. With an alpha of 0.42 it goes through 0, 0.42, 0.21
    // and 0, so puffs neither pop up nor vanish suddenly.
    return {
        .material = makeMaterial({.blending = Blending::alpha, .texture = stock::puff()}),
        .rate = 25,
        .ringRadius = {2.5f, 4},
        .speed = {0.5f, 1.2f},
        .outwardSpeed = {5, 8},
        .drag = 1.4f,
        .life = {0.7f, 1.1f},
        .size = {0.9f, 1.4f},
        .growth = 2.2f,
        .spin = 60,
        .colors = {color.withAlpha(0), color, color.withAlpha(color.a / 2), color.withAlpha(0)}};
}

}  // namespace

void addDownwash(Object& helicopter, const Airframe& frame) {
    Object& shadow = helicopter.addChild("OmbreParent");
    shadow.layer = layers::plain;
    addBodyShadow(shadow, frame);
    addRotorShadow(shadow.addChild("OmbreRotate"), frame);
    // The dust belongs to the shadow object and the mist to the spray, so each pair stays together
    // under one parent.
    shadow.addChild("DustHeli", {{0, 0.7f, 0}})
        .add<ParticleEmitter>(blownOutward(palette::dust.withAlpha(0.42f)));

    Object& spray = helicopter.addChild("WatterPlane");
    spray.layer = layers::plain;
    spray.add<ParticleEmitter>(effects::ripples());
    spray.addChild("Mist", {{0, 0.7f, 0}})
        .add<ParticleEmitter>(blownOutward(palette::foam.withAlpha(0.45f)));

    helicopter.add<Ombre>();
}

}  // namespace content
