// How each sound is made. A recipe mixes its layers in proportion to each other; the loudness
// beside its name then sets the whole against the other sounds.
#pragma once

#include <functional>
#include <vector>

#include "content/sounds/sounds.h"
#include "content/sounds/synthesis/kit/sources.h"

namespace content::synthesis {

struct Recipe {
    sounds::Sound sound;
    double loudness;
    std::function<Signal()> make;
    std::function<Signal()> makeRight;  // for a stereo sound, whose left is then `make`
};

using Recipes = std::vector<Recipe>;

Recipes helicopterRecipes();
Recipes impactRecipes();
Recipes equipmentRecipes();
Recipes vehicleRecipes();
Recipes natureRecipes();
Recipes voiceRecipes();
Recipes interfaceRecipes();
Recipes musicRecipes();

}  // namespace content::synthesis
