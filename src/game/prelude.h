// The game is written in the engine's terms, and uses them without a prefix.
#pragma once

namespace engine {}

namespace game {

using namespace engine;

}  // namespace game
