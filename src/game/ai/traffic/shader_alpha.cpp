/*
 * Moves the opacity toward 0 or 1 while canChange is set, which SetAlpha or the end of the first
 * wait does.
 */
#include "game/ai/traffic/shader_alpha.h"

#include "engine/scene/clock.h"

namespace game {

void shaderAlpha::SetAlpha(bool IsHide) {
    isHide = IsHide;
    canChange = true;
}

void shaderAlpha::onFrame() {
    if (firstWait) {
        waitFirst -= frameTime();
        firstWait = waitFirst > 0;
        if (!firstWait) canChange = true;
    }
    if (canChange) fade();
}

void shaderAlpha::fade() {
    const float goal = isHide ? 0 : 1;
    if (Alpha_ != goal && renderObjs.front()->isSeen()) {
        Alpha_ = moveToward(Alpha_, goal, frameTime() * speedChange);
    } else {
        Alpha_ = goal;
        canChange = false;
        // InstDestroyTraffic waits for this before it destroys a far car, so it is set when the
        // fade out has ended.
        if (isHide) hided = true;
    }
    for (const Ref<MeshView>& view : renderObjs) view->opacity = Alpha_;
}

}  // namespace game
