// People: a jointed figure about 1.9 m tall, with the clips "idle3", "waving", "walking",
// "climbing" and "death".
#pragma once

#include "content/prelude.h"
#include "engine/math/color.h"
#include "engine/render/animation/animator.h"

namespace content {

struct Outfit {
    Color skin, hair, top, trousers;
    bool hasLongHair = false;
    bool hasRucksack = false;
};

Outfit castawayOutfit();
Outfit climberOutfit();

// Gives the object an Animator, and the figure as a child, which is returned. Its feet are on the
// object's origin.
Object& addPerson(Object& person, const Outfit& outfit);

AnimatorDefinition personAnimation();

}  // namespace content
