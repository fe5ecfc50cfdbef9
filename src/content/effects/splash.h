// Disturbed water.
#pragma once

#include "content/prelude.h"
#include "engine/render/effects/particle_effect.h"
#include "engine/scene/object.h"

namespace content {

namespace effects {

// Rings that spread on the surface.
ParticleEffect ripples();

}  // namespace effects

// A template for something heavy that falls in. It sounds, and removes itself when it is over.
void buildSplash(Object& root);

}  // namespace content
