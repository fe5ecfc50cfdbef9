/*
 * Fills the gauge while the camera is within minDistance of the beacon and drains it beyond, with
 * a siren that swells as the distance shrinks.
 */
#include "game/missions/pursuit/chase_mission.h"

#include "engine/audio/sound_source.h"
#include "game/interface/texts/write.h"

namespace game {
namespace {

constexpr float loudestSiren = 0.5f;
constexpr float sirenAfterCapture = 0.05f;

}  // namespace

void ChaseMission::beforeFirstFrame() {
    partners.myWrite->ecrireTopLeft("Chase the robber !", Write::inWhite, true);
    partners.myWrite->InstructionMsg(
        "Gangster are going to escape. Help the police car catch him !", helpSeconds, 0.5f);
}

void ChaseMission::pursue() {
    siren->volume = loudestSiren * fractionBetween(sirenDist, 0, distance);
    measureDistance();
    if (distance > minDistance) {
        showDistance(distanceInMetres());
        return drainGauge();
    }
    showCapturing();
    fillGauge();
    // The base stops calling pursue() once the mission is finished, so this quiet level is the
    // last one set here.
    if (isFinnished) siren->volume = sirenAfterCapture;
}

}  // namespace game
