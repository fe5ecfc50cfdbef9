#include "game/missions/pursuit/radar_mission.h"

#include "engine/scene/clock.h"
#include "game/core/state/phase.h"
#include "game/interface/localisation/zq_localization.h"
#include "game/interface/texts/write.h"

namespace game {

void RadarMission::beforeFirstFrame() {
    partners.myWrite->ecrireTopLeft(localised("find_rober"), Write::inWhite, false);
    partners.showHelp("radar", 0, helpSeconds);
}

void RadarMission::showDisplays() {
    Radar->setActive(!hasFailed() && gameClock().timeScale != 0);
    showMarker(isCHASING);
}

// The radar tells how far the car is, so neither the distance nor the capture is written below the
// marker.
void RadarMission::pursue() {
    measureDistance();
    if (distance > minDistance) return drainGauge();
    fillGauge();
    if (isFinnished) Radar->setActive(false);
}

}  // namespace game
