/*
 * Tells the helicopter by the layer of the collider's object, which its rockets share.
 */
#pragma once

#include "engine/physics/collider.h"
#include "engine/scene/object.h"
#include "game/core/state/layers.h"

namespace game {

inline bool isPlayer(const Collider& collider) {
    return collider.object().layer == layers::player;
}

}  // namespace game
