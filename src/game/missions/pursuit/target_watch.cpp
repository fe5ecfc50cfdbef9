/*
 * Keeps the clock, the distance and the marker for missions that follow a target. watchBeacon()
 * comes first, since it supplies the beacon and camera that measureDistance() reads.
 */
#include "game/missions/pursuit/target_watch.h"

#include "engine/render/mesh_view.h"
#include "engine/scene/clock.h"
#include "game/core/state/config.h"
#include "game/core/utilities/number_text.h"
#include "game/interface/capture_targeto.h"
#include "game/missions/framework/rating.h"

namespace game {

void TargetWatch::watchBeacon(const MissionPartners& partners) {
    clearScore();
    beacon = findObject("Beacon");
    capture->WorldObject = beacon;
    capture->Cam = partners.playerCamera->get<Camera>();
}

void TargetWatch::measureDistance() {
    distance = length(beacon->position() - capture->Cam->object().position());
}

std::string TargetWatch::distanceInMetres() const {
    return fixedText(distance, 0) + " M";
}

void TargetWatch::showMarker(bool wanted) const {
    targetUI->setActive(wanted && bodyFix->isSeen() && gameClock().timeScale != 0);
}

void TargetWatch::removeMarker() const {
    // This switches off the object of capture, while showMarker() switches targetUI, so a later
    // showMarker() does not undo it.
    capture->object().setActive(false);
}

void TargetWatch::countTime() {
    mytime += frameTime();
    showMeasure(mytime);
}

void TargetWatch::endByTime(const MissionPartners& partners, std::string reasonOfLoss) {
    // Zero means that no time was recorded; a winning mission has to store its time in the score
    // before it calls this.
    if (Config::currentScore == 0) return partners.lose(std::move(reasonOfLoss));
    partners.win(ratingForTime(Config::currentScore));
}

}  // namespace game
