// One checkpoint of a runaway car's route. The objects below it are the points that a car may aim
// for; without any, it aims for the checkpoint itself.
#pragma once

#include "engine/scene/object.h"
#include "game/prelude.h"

namespace game {

class AIChecks : public Component {
public:
    // How a goal point is chosen.
    static constexpr int anyPoint = 0;
    static constexpr int nearestPoint = 1;
    static constexpr int eitherWay = 2;

    Ref<AIChecks> nextId;
    float minDistanceOK = 20;         // nearer than this, seen from above, it has been reached
    std::vector<Ref<Object>> allPos;  // its own object, then all below it

    Vec3 getGoal(int mode, Vec3 lastGoal) const;

    void onCreate() override { collect(object()); }

private:
    void collect(Object& point);
};

}  // namespace game
