// The triggers of a ring course, below its CheckMain.
#pragma once

#include "engine/math/color.h"
#include "game/core/course/check_main.h"
#include "game/missions/framework/companions.h"

namespace engine {
class MeshView;
}

namespace game {

// A ring. Only the active one counts, and a passed one disappears.
class CheckWarn : public Component {
public:
    Ref<CheckWarn> nextCheck;
    Color color1;  // while it is the one to fly through
    Color color2;
    bool isActive = false;

    void onCreate() override;
    void onTriggerBegin(Collider& other) override;

    void startClignote();
    void stopClignote(bool desactive);

private:
    void paint(Color color) const;

    Ref<MeshView> thisRenderer, childRenderer;
    Ref<CheckMain> myCheckmain;
};

class CheckStar : public MissionStar<CheckMain> {};

// A volume that must not be touched. Every entry counts.
class ConeTouched : public Component {
public:
    void onCreate() override { myCheckmain = findOn<CheckMain>("Mission"); }
    void onTriggerBegin(Collider& other) override;

private:
    Ref<CheckMain> myCheckmain;
};

class GrassTouched : public ConeTouched {};

}  // namespace game
