// The player's helicopter.
#pragma once

#include "engine/scene/object.h"
#include "game/helicopter/flight/helicopter_controller.h"

namespace tools {

// Empty outside a flight scene.
inline engine::Ref<game::HelicopterController> findPlayer() {
    return engine::findOn<game::HelicopterController>("Player");
}

}  // namespace tools
