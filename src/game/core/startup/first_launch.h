// When the game was first started here, from which the garage's time locks count.
#pragma once

namespace game {

// Stores the present moment, unless one is stored already.
void noteFirstLaunch();

// A stored moment that is no number counts as long ago, as a missing one does.
double secondsSinceFirstLaunch();

}  // namespace game
