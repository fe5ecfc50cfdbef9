// Something at the end of a chain below the helicopter. The chain's top is a kinematic body that is
// carried along at the attach point, and let go when the mission has failed.
#pragma once

#include "engine/scene/object.h"
#include "game/prelude.h"

namespace engine {
class Body;
}

namespace game {

inline constexpr std::string_view attachPointName = "PlayerLadder";

class HangingGear : public Component {
public:
    Ref<Body> firstJoin;
    Ref<Object> Target;

    void onCreate() override { Target = findObject(attachPointName); }
    void onStep() override;
};

}  // namespace game
