/*
 * Collects stars in Config::currentScore during the flight and rates that count in MissionOK(), so
 * a mission built on this must not use currentScore for anything else.
 */
#include "game/missions/framework/gear_mission.h"

#include "game/core/flow/shared_sounds.h"
#include "game/core/state/phase.h"
#include "game/interface/texts/write.h"
#include "game/missions/framework/rating.h"

namespace game {

void GearMission::getStar() {
    playOwnSound(*this);
    ++Config::currentScore;
}

void GearMission::MissionOK() {
    rateByCount();
}

// The drift is CameraFirstPos's right vector unscaled, so turning that object changes the camera's
// path.
IntroFlyBy::Shot GearMission::shotOf(const Object& subject, float seconds) const {
    return {.from = CameraFirstPos->position(),
            .lookingAt = subject.position() + 2.0f * worldUp,
            .velocity = CameraFirstPos->right(),
            .seconds = seconds};
}

void GearMission::showHint(std::string text, float seconds) const {
    constexpr float delay = 0.3f;
    partners.myWrite->InstructionMsg(std::move(text), seconds, delay);
}

void GearMission::startPlayAtOnce() {
    // Moves on from this one step, so calling it in each frame cannot undo a pause or a result.
    if (Config::Step == Config::stepInGameButNotReady) Config::Step = Config::stepInGame;
}

}  // namespace game
