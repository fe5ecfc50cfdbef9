// Rides on the helicopter, and lays the traffic's spawn boxes out by how fast that flies.
#pragma once

#include "engine/physics/body.h"
#include "engine/process_wide.h"
#include "game/prelude.h"

namespace game {

class checkerBox;

class changeBySpeed : public Component {
public:
    // The helicopter's body, once the flight model has registered it.
    static inline Ref<Body>& rigido = processWide<Ref<Body>>();
    static inline bool& seted = processWide(false);

    // Its own place on the helicopter, when that is slow and when it is fast.
    Vec3 posStop{0};
    Vec3 posMove{0};

    std::vector<Ref<checkerBox>> checkBoxes;  // the fourth is off at speed
    bool canChangeSpawnDirection = false;     // at speed, cars may drive either way
    bool setedParent = false;

    void checkPosio();

    void onFrame() override;
};

}  // namespace game
