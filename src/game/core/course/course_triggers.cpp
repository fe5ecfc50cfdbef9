/*
 * Turns the player's contact with rings and forbidden volumes into calls on the CheckMain that is
 * found on "Mission". A ring reports only while it is active.
 */
#include "game/core/course/course_triggers.h"

#include "engine/render/mesh_view.h"
#include "game/core/state/phase.h"

namespace game {

void CheckWarn::onCreate() {
    thisRenderer = object().get<MeshView>();
    if (const Ref<Object> child = object().findChild("torusgrand"))
        childRenderer = child->get<MeshView>();
    myCheckmain = findOn<CheckMain>("Mission");
    // A ring starts dormant and in color2. CheckMain lights the first one later, in
    // beforeFirstFrame; in the opposite order this call would put it out again.
    stopClignote(false);
}

void CheckWarn::onTriggerBegin(Collider& other) {
    if (isActive && isPlayer(other)) myCheckmain->validCheckPoint();
}

void CheckWarn::startClignote() {
    isActive = true;
    paint(color1);
}

void CheckWarn::stopClignote(bool desactive) {
    isActive = false;
    paint(color2);
    if (desactive) object().setActive(false);
}

void CheckWarn::paint(Color color) const {
    thisRenderer->setColor(color);
    if (childRenderer) childRenderer->setColor(color);
}

void ConeTouched::onTriggerBegin(Collider& other) {
    if (isInGame() && isPlayer(other)) myCheckmain->TouchCone();
}

}  // namespace game
