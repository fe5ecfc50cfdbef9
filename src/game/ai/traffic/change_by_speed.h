// Lays the traffic's spawn boxes out by how fast the helicopter flies.
#pragma once

#include "engine/physics/body.h"
#include "engine/process_wide.h"
#include "game/prelude.h"

namespace game {

class changeBySpeed : public Component {
public:
    // The helicopter's body, once the flight model has registered it.
    static inline Ref<Body>& rigido = processWide<Ref<Body>>();
    static inline bool& seted = processWide(false);
};

}  // namespace game
