// Flashes its object between a warning colour and white. On an end pad it is also the switch that
// arms the pad.
#pragma once

#include "engine/math/color.h"
#include "engine/scene/component.h"
#include "game/prelude.h"

namespace engine {
class MeshView;
}

namespace game {

class Clignote : public Component {
public:
    bool isWarning = true;
    Color colorWarn = colors::green;
    Ref<MeshView> allRenderer;
    bool trigger = false;  // the warning colour is showing

    void onCreate() override;
    void beforeFirstFrame() override { setWarning(isWarning); }

    void setWarning(bool iswarn);
    void Warn1();
    void changeColor(Color colorTmp);
};

}  // namespace game
