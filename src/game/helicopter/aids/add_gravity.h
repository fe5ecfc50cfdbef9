// Makes a loose body fall faster than gravity alone would, so that it looks heavy.
#pragma once

#include "engine/physics/body.h"
#include "engine/scene/object.h"
#include "game/prelude.h"

namespace game {

class AddGravity : public Component {
public:
    static constexpr float extraGravity = 8;

    void onCreate() override { body_ = object().get<Body>(); }

    void onStep() override {
        if (!body_->isKinematic()) body_->accelerate(-worldUp * extraGravity);
    }

private:
    Ref<Body> body_;
};

}  // namespace game
