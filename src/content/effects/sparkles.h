// The glitter of pads and stars.
#pragma once

#include "content/prelude.h"
#include "engine/render/effects/particle_effect.h"
#include "engine/scene/template.h"

namespace content::effects {

// Motes that rise from a level ring.
ParticleEffect risingMotes(float radius, Color color);

// What a star leaves when it is taken. It removes itself.
const Template& starBurst();

}  // namespace content::effects
