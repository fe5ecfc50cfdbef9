// Flat things that stay square to the main camera, and the switch between a model and its picture.
#pragma once

#include "engine/render/camera.h"
#include "game/prelude.h"

namespace game {

class BillboardLook : public Component {
public:
    void onCreate() override { m_Camera = findMainCamera(); }

    void onFrame() override {
        const Object& eye = m_Camera->object();
        object().lookAt(object().position() + eye.forward(), eye.up());
    }

private:
    Ref<Camera> m_Camera;
};

class BillBoard : public Component {
public:
    void onCreate() override { camTransform = &findMainCamera()->object(); }
    void onFrame() override { object().setRotation(camTransform->rotation()); }

private:
    Ref<Object> camTransform;
};

class BillboardOne : public Component {
public:
    enum State { undecided = -1, mesh, billboard, nothing };

    Ref<Object> theMesh;
    Ref<Object> theBB;
    State currentState = undecided;

    void SetMESH() { show(mesh); }
    void SetBB() { show(billboard); }
    void SetNO() { show(nothing); }

private:
    void show(State state) {
        if (state == currentState) return;
        currentState = state;
        theMesh->setActive(state == mesh);
        theBB->setActive(state == billboard);
    }
};

}  // namespace game
