#include "game/ai/traffic/ai_checker.h"

#include "engine/scene/chance.h"
#include "game/core/state/is_player.h"

namespace game {

void AIChecker::onTriggerBegin(Collider& other) {
    if (holdsUp(other.object())) return;
    aiCars.push_back(other.object());
    reconsider();
    if (isPlayer(other) && !beepClips.empty() && !beepAudio->isPlaying()) {
        beepAudio->playOnce(effectsRandom().oneOf(beepClips));
    }
}

void AIChecker::onTriggerEnd(Collider& other) {
    const auto found = std::ranges::find(aiCars, Ref<Object>(other.object()));
    if (found == aiCars.end()) return;
    aiCars.erase(found);
    reconsider();
}

// Whether the other waits for this car, perhaps at the end of a queue. The search ends, because it
// is this very test that keeps the waiting from ever going round in a circle.
bool AIChecker::holdsUp(const Object& other) const {
    if (&other == &trafficCar->object()) return true;
    const Ref<AIChecker> sensor = other.get<TrafficCar>() ? other.findBelow<AIChecker>() : nullptr;
    return sensor && std::ranges::any_of(sensor->aiCars, [this](const Ref<Object>& ahead) {
               return ahead && holdsUp(*ahead);
           });
}

void AIChecker::reconsider() {
    count = static_cast<int>(aiCars.size());
    trafficCar->goBrake(count == 0);
}

}  // namespace game
