// Keeps the camera's parent on the player, because nearby traffic measures its distance from
// there. The camera itself is left where it is.
#pragma once

#include "engine/scene/object.h"
#include "game/prelude.h"

namespace game {

class CameraAnchor : public Component {
public:
    // Before the camera takes its own step.
    static constexpr int priority = enginePriority + 1;

    explicit CameraAnchor(Object& camera) : camera_(camera) {}

    void onStep() override {
        if (!player_) player_ = findObject("Player");
        if (!player_) return;
        const Vec3 eye = camera_->position();
        object().setPosition(player_->position());
        camera_->setPosition(eye);
    }

private:
    Ref<Object> camera_;
    Ref<Object> player_;
};

}  // namespace game
