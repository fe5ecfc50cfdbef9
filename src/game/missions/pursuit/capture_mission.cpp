/*
 * Runs the gauge shared by the capture missions. Each frame, onFrame() lets the derived mission
 * draw its displays and, during play, calls its pursue(), which fills or drains the gauge. A full
 * gauge records the time, stops the car and ends the mission.
 */
#include "game/missions/pursuit/capture_mission.h"

#include "engine/audio/sound_source.h"
#include "engine/scene/clock.h"
#include "engine/ui/widgets/displays.h"
#include "game/ai/driving/car_ai_control_vanto.h"
#include "game/core/state/phase.h"
#include "game/helicopter/camera/camera_move.h"
#include "game/helicopter/flight/helicopter_controller.h"

namespace game {
namespace {

constexpr float fullGauge = 100;

}  // namespace

void CaptureMission::onCreate() {
    partners = MissionPartners::find();
    progress_ = 0;
    holding_ = false;
    watchBeacon(partners);
    // Needs watchBeacon() first, which finds the beacon used when there is no car.
    partners.myCameraMove->target2 = aicar ? aicar->object() : *beacon;
}

// The rules wait outside play, when the mission manager would refuse the win that they may bring.
void CaptureMission::onFrame() {
    if (isFinnished) return;
    showDisplays();
    if (HelicopterController::heliCrash) return removeMarker();
    if (!isPlaying()) return;
    partners.myCameraMove->setTarget2(holding_);
    pursue();
    countTime();
}

void CaptureMission::fillGauge() {
    holding_ = true;
    progress_ += frameTime() * speedAdd;
    if (progress_ < fullGauge) return;
    isFinnished = true;
    // endByTime() reads this score and takes zero for a loss, so the time is stored before the
    // call.
    Config::currentScore = mytime;
    audioOk->playAfter(1);
    if (aicar) aicar->driving = false;
    removeMarker();
    endByTime(partners, "robber are escaped...");
}

void CaptureMission::drainGauge() {
    holding_ = false;
    // At a speedAdd of 5, ten seconds of holding give 50 percent, and five seconds away take it
    // back.
    if (progress_ > 0) progress_ -= 2 * frameTime() * speedAdd;
}

void CaptureMission::showDistance(std::string text) const {
    distanceText->text = std::move(text);
    distanceText->object().setActive(true);
    capturingText->setActive(false);
}

void CaptureMission::showCapturing() const {
    distanceText->object().setActive(false);
    capturingText->setActive(true);
}

}  // namespace game
