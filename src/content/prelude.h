// Content describes engine objects that carry the game's components, so it speaks both languages
// without prefixes.
#pragma once

#include "game/prelude.h"

namespace content {

using namespace engine;
using namespace game;

}  // namespace content
