// The pieces of a helicopter that its flight model works. All are needed but those of a second
// main rotor.
#pragma once

#include <vector>

#include "engine/audio/sound_source.h"
#include "engine/scene/template.h"
#include "game/helicopter/effects/heli_rotor_controller.h"
#include "game/helicopter/effects/sparks_effect.h"

namespace game {

// The tags of its colliders, and of the one piece of ground that is not level enough everywhere.
inline constexpr std::string_view skidTag = "Landing";
inline constexpr std::string_view fuselageTag = "Body";
inline constexpr std::string_view rotorTag = "Pale";
inline constexpr std::string_view terrainTag = "Terrain";

struct HelicopterParts {
    Ref<SoundSource> SoundPale;  // the rotor's loop
    Ref<SoundSource> SoundStartStopCrash;
    Ref<SoundSource> SoundGroundHit;
    SoundClip audioStart;
    SoundClip audioStop;
    SoundClip audioCrash;

    Ref<HeliRotorController> MainRotorController;
    Ref<HeliRotorController> MainRotorController2;
    Ref<HeliRotorController> SubRotorController;

    // The rotor as it looks on the ground, and in the air.
    Ref<Object> PropSlow;
    Ref<Object> PropFast;
    Ref<Object> PropSlow2;
    Ref<Object> PropFast2;

    // A child of the root. Fire and splash appear there too.
    Ref<Object> CenterMass;
    Template FireEffect;
    Template SplashEffect;

    Ref<SparksEffect> SparksEffects;
    Ref<Object> Pale1ColForSparks;  // gives the sparks their height

    // What flies off in a crash.
    std::vector<Ref<Object>> DetachDetailObject;
};

}  // namespace game
