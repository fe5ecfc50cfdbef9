/*
 * Turns the distance to the target, capped at the radar's range, into the time between refreshes.
 */
#include "game/interface/radar/player_radar.h"

#include "game/interface/radar/radar_controller.h"

namespace game {

void playerRadar::beforeFirstFrame() {
    sfx->volume = 0.1f;
    radar = object().get<RadarController>();
    copter = findObject("Main Camera");
    maxdist = radar->RadarRange;
}

void playerRadar::onFrame() {
    dist = car ? std::min(distance(copter->position(), car->position()), maxdist) : maxdist;
    // With a range of 40, a target 20 metres away gives 20 / 40 * 2 = 1 second; very near ones
    // stop at minblip.
    radar->RadarSpeed = std::max(dist / maxdist * maxblip, minblip);
}

void playerRadar::sfxRadar() {
    if (dist < maxdist) sfx->playOnce(blipsound);
}

}  // namespace game
