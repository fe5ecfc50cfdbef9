// A map's fair weather, and the way back to it after a mission has brought storm or night.
#pragma once

#include "engine/math/color.h"
#include "engine/process_wide.h"
#include "engine/scene/object.h"
#include "game/prelude.h"

namespace game {

class fixWeather : public Component {
public:
    // Whether weather zones may change the fog's colour.
    static inline bool& changeFog = processWide(true);

    int mapN = 1;
    Color fogColor;
    float fogDensity = 0;
    Color ambientColor;
    float dirLight = 1;  // the sun's intensity
    Color directionLightColor;

    void onCreate() override { fix(); }
    void beforeFirstFrame() override { fix(); }

    void fix();
    void ruinCam();

private:
    void restoreLight() const;
    void restoreCamera() const;
};

// Lets the mission manager reach the scene's fixWeather.
class fixico : public Component {
public:
    static inline Ref<fixWeather>& fixm = processWide<Ref<fixWeather>>();

    Ref<fixWeather> fixw;

    void onCreate() override { fixm = fixw; }

    static void fix() {
        if (fixm) fixm->fix();
    }
};

}  // namespace game
