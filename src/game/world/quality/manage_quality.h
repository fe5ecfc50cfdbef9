// On "Fps". Applies the quality level to the terrain and the camera, and beats the refresh pulse:
// one frame a second on which distant things are switched off and near ones on.
#pragma once

#include "engine/math/vector.h"
#include "engine/scene/component.h"
#include "game/prelude.h"

namespace engine {
class Camera;
class Terrain;
}  // namespace engine

namespace game {

class ManageQuality : public Component {
public:
    static constexpr float refreshObjectQualityHZ = 1;  // seconds between pulses

    // For low, normal and high quality.
    static constexpr Vec3 PixelError_C{200, 100, 50};
    static constexpr Vec3 BaseMapDistance_C{700, 750, 800};
    static constexpr Vec3 GrassDistance_C{0, 0, 150};
    static constexpr Vec3 ObjectDistance_C{300, 500, 550};
    static constexpr Vec3 CameraDistance_C{1500, 2500, 2500};

    // For low and high quality, with normal halfway.
    static constexpr Vec2 TreeDistance_C{500, 2000};
    static constexpr Vec2 TreeBillboard_C{20, 40};
    static constexpr Vec2 TreeFadeBillboard_C{10, 20};

    // Of the level in force.
    float PixelError = 0, BaseMapDistance = 0, GrassDistance = 0, ObjectDistance = 0,
          CameraDistance = 0;
    float TreeDistance = 0, TreeBillboard = 0, TreeFadeBillboard = 0;
    bool Anisotropic = false;

    void onCreate() override;
    void onDestroy() override;
    void beforeFirstFrame() override;
    void onFrame() override;

    // 0, 0.5 and 1 for the three values of Config::Quality.
    static float fractionOf(int quality);

    // Config::Quality must be set to match.
    void SetQuality(float i);

private:
    void chooseValues(float fraction);

    std::vector<Ref<Terrain>> allTerrain;
    Ref<Camera> mainCamera;
};

// Brings the refresh pulse forward to the next frame, after a jump across the map.
void requestRefreshPulse();

}  // namespace game
