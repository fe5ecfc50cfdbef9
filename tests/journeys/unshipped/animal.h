#pragma once

#include "content/sounds/sounds.h"
#include "engine/audio/sound_source.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/animation/animator.h"
#include "game/core/state/layers.h"

// Something with a voice and every clip that an animal's script may ask for.
inline engine::Object& addCreature(engine::Object& parent, engine::Vec3 position) {
    engine::AnimatorDefinition animation;
    for (const char* name : {"idle1", "idle2", "idle3", "idleLookAround", "standBite", "walk",
                             "run", "death", "goToFly", "fly", "landing"}) {
        animation.clips.push_back({.name = name});
    }
    engine::Object& creature = parent.addChild("Creature", {position});
    creature.add<engine::Animator>(animation);
    creature.add<engine::SoundSource>({.clip = content::sounds::sheep(), .spatialBlend = 1});
    return creature;
}

// Likewise, with a body that stands on the ground there.
inline engine::Object& addAnimal(engine::Object& parent, engine::Vec3 position) {
    engine::Object& animal = addCreature(parent, position + engine::worldUp * 0.5f);
    animal.layer = game::layers::obstacle;
    animal.add<engine::Body>({.mass = 40});
    animal.add<engine::Collider>({.shape = engine::BoxShape{{1, 1, 1.6f}}});
    return animal;
}
