// Puts the equipped helicopter on display in the main menu, under the name "Player". It takes the
// position, rotation and scale of an anchor that suits it and the screen.
#pragma once

#include <array>

#include "engine/scene/object.h"
#include "game/prelude.h"

namespace game {

class CarMenu : public Component {
public:
    // After start-up has read which helicopter it is, before the menu looks for it.
    static constexpr int priority = -30;

    // For wide and for squarish screens: one for helicopters 1 to 8, one for the rest.
    std::array<Ref<Object>, 2> RectanglePos, SquerePos;
    // For a tandem: number 5, or number 12 with `defaultPosition`.
    Ref<Object> chinookPos;
    // The others stand where this component is.
    bool defaultPosition = false;

    void onCreate() override;

private:
    const Object& anchor() const;
};

}  // namespace game
