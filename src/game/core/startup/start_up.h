// The first component of the menu and of each flight scene. It sets the process up once, sees that
// the services exist and, on a map, brings in the chosen helicopter as "Player".
#pragma once

#include "engine/math/vector.h"
#include "engine/scene/component.h"
#include "game/prelude.h"

namespace game {

class StartUp : public Component {
public:
    // After the localisation, before all that looks for "Player".
    static constexpr int priority = -50;

    bool initCAR = false;
    int MapN = 1;
    Vec3 defPos{0};  // for a map with no stored position

    void onCreate() override;
    void beforeFirstFrame() override;

    static void LoadPub();

private:
    void spawnHelicopter() const;
};

}  // namespace game
