// When the game was first started here, from which the garage's time locks count.
#pragma once

namespace game {

// Stores the present moment, unless one is stored already.
void noteFirstLaunch();

// 0 when what is stored is no number.
double secondsSinceFirstLaunch();

}  // namespace game
