// One point of a lane. It is a child of its lane's object and faces the way that cars go on.
#pragma once

#include <optional>
#include <vector>

#include "engine/math/color.h"
#include "engine/physics/physics.h"
#include "engine/scene/object.h"
#include "game/prelude.h"

namespace game {

class Waypoints_Holder;

inline constexpr Color laneMagenta{1, 0, 1, 1};

class Waypoint : public Component {
public:
    // The number of its lane, and its own within that, both from 1.
    int holderId = 0;
    int id = 0;

    float percentspeed = 100;          // of a car's top speed, on the way here
    std::vector<Ref<Waypoint>> Turns;  // on other lanes; a car that arrives goes on to one of them

    bool useByChecker = false;  // a spawn box holds it until the boxes next move
    bool disabledForSpawn = false;

    Waypoints_Holder& lane() const;

    // ---- For laying lanes out
    float radius = 1;
    Color color = laneMagenta;
    bool isTurn = false;
    std::optional<Hit> hit;

    void addWaypoint(bool cameraEditor);
    void ToGround();
    void drawGizmo() const;
};

}  // namespace game
