/*
 * Takes each car from inactive to active to destroyed, with one test a frame: inactive ones are
 * measured by distance, active ones by angle.
 */
#include "game/ai/mission_cars/control_ai.h"

#include "game/core/utilities/orrin_utils.h"

namespace game {
namespace {

constexpr float behindAngle = 120;
constexpr float removalDelay = 5;

}  // namespace

void ControlAI::beforeFirstFrame() {
    myPlayer = findObject("Player");
    for (const Ref<AIMain>& ai : allAI) ai->object().setActive(false);
}

void ControlAI::onFrame() {
    for (const Ref<AIMain>& ai : allAI) {
        // Passes over empty entries; beforeFirstFrame has no such test and needs a full list.
        if (ai) watch(*ai);
    }
}

void ControlAI::watch(const AIMain& ai) const {
    Object& car = ai.object();
    if (car.isActive()) {
        if (ai.AnglePlayer > behindAngle) car.destroyAfter(removalDelay);
    } else if (OrrinUtils::DistanceFast(car.position(), myPlayer->position()) < ai.waitBeginDist) {
        car.setActive(true);
    }
}

}  // namespace game
