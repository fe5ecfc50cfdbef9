// Fire and what comes with it. Sizes are the width of what burns or bursts, in metres. All are
// light on particles, since layers of them are dear without a graphics card.
#pragma once

#include "content/prelude.h"
#include "engine/render/effects/particle_effect.h"
#include "engine/scene/object.h"

namespace content {

namespace effects {

ParticleEffect flames(float size);
ParticleEffect smoke(float size);
ParticleEffect sparks();

}  // namespace effects

// Flames under a column of smoke, for as long as the object is active.
void addFire(Object& object, float size);

// A fireball, flying embers and a cloud, once each time the object is switched on. It makes no
// sound, and is over after `explosionSeconds`.
void addExplosion(Object& object, float size);
inline constexpr float explosionSeconds = 2.5f;

}  // namespace content
