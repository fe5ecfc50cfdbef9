// Decorations that remove things, or let them go.
#pragma once

#include "engine/physics/collider.h"
#include "game/core/state/layers.h"

namespace game {

class DestroyTime : public Component {
public:
    explicit DestroyTime(float seconds = 3) : timeDestroy(seconds) {}

    float timeDestroy;

    void onCreate() override { object().destroyAfter(timeDestroy); }
};

// Removes details that a scene can do without.
class DetailShow : public Component {
public:
    enum class Shading { forward, vertexLit };

    std::vector<Ref<Object>> hideDetail;

    // What it asks of the main camera. The renderer has one way of lighting, which serves for both.
    Shading shading = Shading::forward;

    void onCreate() override {
        for (const Ref<Object>& detail : hideDetail) {
            if (detail) detail->destroy();
        }
    }

    void setLowQuality() { shading = Shading::vertexLit; }
    void setHighQuality() { shading = Shading::forward; }
};

// Keeps a kinematic body in place until the helicopter or a rocket hits it.
class BeginKine : public Component {
public:
    void onContactBegin(const Contact& contact) override {
        const Ref<Body> body = object().get<Body>();
        if (contact.other.layer() == layers::player && body->isKinematic())
            body->setKinematic(false);
    }
};

}  // namespace game
