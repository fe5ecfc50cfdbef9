// One node of the AI helicopter's course. The first is on the object "ParcoursPos1".
#pragma once

#include <vector>

#include "engine/scene/object.h"
#include "game/prelude.h"

namespace game {

class ParcoursInit : public Component {
public:
    std::vector<Ref<Object>> nextId;  // the nodes that may follow; none at the end
    float minDistanceOK = 10;         // nearer than this, it has been reached
    bool isLastScoring = false;
};

}  // namespace game
