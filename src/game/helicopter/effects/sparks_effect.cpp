/*
 * Sound and particles are switched together, by a matching pair of calls.
 */
#include "game/helicopter/effects/sparks_effect.h"

#include "engine/audio/sound_source.h"
#include "engine/render/effects/particle_emitter.h"

namespace game {

void SparksEffect::ActiveSparks() {
    object().get<SoundSource>()->play();
    setEmitting(true);
}

void SparksEffect::DesactiveSparks() {
    object().get<SoundSource>()->stop();
    setEmitting(false);
}

void SparksEffect::setEmitting(bool emitting) {
    // Looked up at each switch, so emitters added later are included.
    for (const auto& emitter : object().findAllBelow<ParticleEmitter>())
        emitter->emitting = emitting;
}

}  // namespace game
