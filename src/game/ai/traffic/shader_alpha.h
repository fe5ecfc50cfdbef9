// Fades a car in or out. One that nobody sees changes at once.
#pragma once

#include "engine/render/mesh_view.h"
#include "game/prelude.h"

namespace game {

class shaderAlpha : public Component {
public:
    std::vector<Ref<MeshView>> renderObjs;  // the first says whether the car is seen
    float Alpha_ = 0;
    float speedChange = 5;   // a second
    bool canChange = false;  // a fade is running
    bool isHide = false;     // and it goes out
    bool hided = false;

    // Starts a fade by itself, after that many seconds.
    bool firstWait = false;
    float waitFirst = 0;

    void SetAlpha(bool IsHide);

    void onFrame() override;

private:
    void fade();
};

}  // namespace game
