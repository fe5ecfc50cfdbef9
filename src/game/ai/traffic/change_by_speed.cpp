/*
 * Sets the traffic boxes for hovering or for flight just before a wave of cars, when the manager
 * calls checkPosio. The component attaches itself to the player once.
 */
#include "game/ai/traffic/change_by_speed.h"

#include "game/ai/traffic/checker_box.h"

namespace game {
namespace {

constexpr float hoverSpeed = 2;
constexpr std::size_t rearBox = 3;

}  // namespace

void changeBySpeed::checkPosio() {
    if (!seted || !rigido) return;
    require(checkBoxes.size() > rearBox, "the speed switch needs four spawn boxes");
    // The direction does not count: flying backwards or straight up at 3 is fast too.
    const bool fast = length(rigido->velocity()) > hoverSpeed;
    object().setLocalPosition(fast ? posMove : posStop);
    checkBoxes[rearBox]->object().setActive(!fast);
    if (!canChangeSpawnDirection) return;
    for (const Ref<checkerBox>& box : checkBoxes) box->canSpawnMoveOutside = fast;
}

void changeBySpeed::onFrame() {
    if (setedParent) return;
    const Ref<Object> player = findObject("Player");
    if (!player) return;
    object().setParent(player.get());
    object().setLocalPose({});
    setedParent = true;
}

}  // namespace game
