// What missions do to the weather: a storm's light, its lightning and its rain. What they change
// stays until fixWeather puts it back.
#pragma once

#include "engine/audio/sound_clip.h"
#include "engine/math/color.h"
#include "engine/scene/object.h"
#include "game/prelude.h"

namespace game {

// A preset that is applied as soon as it is created.
class changeLighting : public Component {
public:
    Color directionLightColor, colorFog, AmbientColor;
    Color skyboxColor;       // of the children of "SkyRain"
    bool changeFog = false;  // weather zones may still change the fog

    void onCreate() override { changeAll(); }
    void changeAll() const;
};

// A weather zone, which acts each time it is switched on.
class changeFod : public Component {
public:
    Color fogcolor;
    bool enabl = false;  // fair weather: lens flares, and from the second time on the map's own air
    bool firstCheck = false;

    void onEnable() override;
};

// Its object is the bolt, with the animation "lighting" and the thunder's sound source.
class LightningStrike : public Component {
public:
    Ref<Object> mainLight;  // with the animation "light_intensity"
    SoundClip storm1, storm2, storm3, storm4;

    float nextStrikeTimer = 0;
    float skyboxLightTimer = 0;
    int dontPlay = 0;  // 1 makes the next strike a silent second flash

    void beforeFirstFrame() override;
    void onFrame() override;

private:
    void strike();
    void thunder();

    Ref<Object> playerObj;
};

class UpdateRainPosition : public Component {
public:
    Ref<Object> rainObj;
    Ref<Object> targetObj;

    void beforeFirstFrame() override { targetObj = findObject("Player"); }
    void onFrame() override { rainObj->setPosition(targetObj->drawnPose().position); }
};

}  // namespace game
