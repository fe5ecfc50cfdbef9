/*
 * Numbers the lanes and their points in child order, starting again at 1 in each lane, and writes
 * the same numbers into the Waypoint that every direct child of a lane must carry.
 */
#include "game/ai/lanes/global_change_name.h"

#include "game/ai/lanes/waypoint.h"

namespace game {

void globalChangeName::ChangeNames() {
    countWaypoints = 0;
    for (int laneNumber = 0; Object * lane : object().children()) {
        lane->setName("w" + std::to_string(++laneNumber));
        for (int number = 0; Object * point : lane->children()) {
            Waypoint& waypoint = *point->get<Waypoint>();
            waypoint.holderId = laneNumber;
            waypoint.id = ++number;
            point->setName(lane->name() + "w" + std::to_string(number));
            ++countWaypoints;
        }
    }
}

}  // namespace game
