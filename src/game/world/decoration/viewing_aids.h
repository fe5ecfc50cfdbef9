// A developer's aids for trying out animations and cameras. They take no part in play.
#pragma once

#include "engine/render/animation/animator.h"
#include "engine/render/camera.h"
#include "game/prelude.h"

namespace game {

class TestMocap : public Component {
public:
    Ref<Animator> animator;
    bool run = false, idle = false, handsUp = false;

    void onFrame() override;
};

class animatest : public Component {
public:
    Ref<Animator> anim;
    bool play = false;
    std::string name;

    void onFrame() override {
        if (play) anim->play(name);
    }
};

// A button for each of three cameras.
class SwitchView : public Component {
public:
    Ref<Camera> mainCam, subCam01, subCam02;
    Vec2 pos{0}, size{0};  // of the first button, in fractions of the screen

    void onDraw(Painter& painter) override;
    void DisableCam();
};

}  // namespace game
