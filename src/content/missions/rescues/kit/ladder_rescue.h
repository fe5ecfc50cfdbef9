// A whole ladder rescue, from a few places.
#pragma once

#include "content/missions/kit/mission_builder.h"
#include "content/models/people/person.h"
#include "game/missions/rescue/rescue_companions.h"

namespace content {

struct LadderRescue {
    Place site;  // level ground, facing the way in which the helicopter will hover over it
    Outfit outfit;
    sounds::Sound call;
    Place base;
    Vec3 firstStar, secondStar;
};

RescueHeli& addLadderRescue(MissionBuilder& mission, const LadderRescue& rescue);

// A ring in the air with arrows that point at it, and a trigger. Returns the arrows.
Object& markHoverPoint(Object& point);

}  // namespace content
