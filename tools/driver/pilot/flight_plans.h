// How the test pilot flies each type of mission. A plan reads from the world how far the mission
// has come, so it can take over in the middle of one.
#pragma once

#include "driver/pilot/pilot.h"

namespace tools {

struct PilotOrders {
    double mostSeconds = 600;
    bool sloppy = false;  // win, but leave out what earns more than one star
};

// Flies the running mission until it ends or the time is up.
void flyMission(Driver& driver, const PilotOrders& orders = {});

// The script of the running mission.
template <class Script>
Script& missionScript() {
    return *engine::findOn<Script>("Mission");
}

namespace plans {

void ringCourse(Pilot& pilot);
void tutorial(Pilot& pilot);

void ladderRescue(Pilot& pilot);
void fireFighting(Pilot& pilot);
void lifting(Pilot& pilot);
void stormLanding(Pilot& pilot);

void keepUp(Pilot& pilot);
void stayClose(Pilot& pilot);
void nightSearch(Pilot& pilot);
void tankHunt(Pilot& pilot);
void roadClearing(Pilot& pilot);

}  // namespace plans
}  // namespace tools
