// Stores the distance flown, the top speed and the fuel whenever its panel is shown.
#pragma once

#include "engine/scene/component.h"
#include "game/prelude.h"

namespace game {

class ToolBoard;

class UIActive : public Component {
public:
    Ref<ToolBoard> myTool;

    void onEnable() override;
};

}  // namespace game
