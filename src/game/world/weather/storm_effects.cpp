/*
 * Applies weather presets and zones to the scene's light, fog and sky, and times the lightning.
 * changeLighting decides through fixWeather::changeFog whether later changeFod zones may colour
 * the fog. LightningStrike counts down two timers each frame: one starts a strike, the other ends
 * the flash that the strike began.
 */
#include "game/world/weather/storm_effects.h"

#include <utility>

#include "engine/audio/sound_source.h"
#include "engine/render/animation/animator.h"
#include "engine/render/effects/lens_flare.h"
#include "engine/render/graphics.h"
#include "engine/render/light.h"
#include "engine/render/mesh_view.h"
#include "engine/scene/chance.h"
#include "engine/scene/clock.h"
#include "game/world/weather/colorio_box.h"
#include "game/world/weather/fix_weather.h"

namespace game {
namespace {

constexpr float flashSeconds = 0.1f;
constexpr Color skyAfterFlash = Color::hex(0xb2b2b2);
constexpr float boltHeight = 18;

// True in the frame in which it runs out.
bool runsOut(float& timer) {
    // A timer at 0 is idle, and the clamp makes the comparison below exact, so each setting yields
    // true once.
    if (timer <= 0) return false;
    timer = std::max(timer - frameTime(), 0.0f);
    return timer == 0;
}

}  // namespace

void changeLighting::changeAll() const {
    findOn<Light>("Directional light")->color = directionLightColor;
    atmosphere().fogColor = colorFog;
    atmosphere().ambient = AmbientColor;
    for (const auto& view : findObject("SkyBox")->findChild("SkyRain")->findAllBelow<MeshView>())
        view->setColor(skyboxColor);
    fixWeather::changeFog = changeFog;
}

void changeFod::onEnable() {
    if (fixWeather::changeFog) atmosphere().fogColor = fogcolor;
    findOn<FlareLayer>("Main Camera")->setEnabled(enabl);
    // exchange returns the old flag, so the first switching on skips the fix. Coming last, the fix
    // replaces the fog colour set above.
    if (std::exchange(firstCheck, true) && enabl) fixico::fix();
}

void LightningStrike::beforeFirstFrame() {
    nextStrikeTimer = rulesRandom().between(2.0f, 5.0f);
    playerObj = findObject("Player");
}

void LightningStrike::onFrame() {
    if (runsOut(nextStrikeTimer)) strike();
    if (runsOut(skyboxLightTimer)) ColorioBox::SetColorsSky("_Color", skyAfterFlash);
}

void LightningStrike::strike() {
    Random& random = rulesRandom();
    const auto ahead = static_cast<float>(random.between(100, 150));
    const auto aside = static_cast<float>(random.between(-20, 20));
    object().place(playerObj->pose().toWorld({aside, 0, ahead}) + worldUp * boltHeight,
                   playerObj->rotation());
    mainLight->get<Animator>()->play("light_intensity");
    object().get<Animator>()->play("lighting");
    skyboxLightTimer = flashSeconds;
    ColorioBox::SetColorsSky("_Color", colors::white);
    // Reads the choice made by the previous strike, so it must come before the new draw.
    if (dontPlay != 1) thunder();

    // Half of the draws bring a silent flash 0.1 to 0.3 seconds later, which may itself be
    // followed by another.
    dontPlay = random.below(100) < 50 ? 1 : 0;
    nextStrikeTimer = dontPlay ? random.between(0.1f, 0.3f) : random.between(3.0f, 6.0f);
}

void LightningStrike::thunder() {
    SoundSource& sound = *object().get<SoundSource>();
    // The source's own clip fills two of the six places, which doubles its chance.
    const SoundClip clips[] = {storm1, storm2, storm3, storm4, sound.clip, sound.clip};
    sound.play(rulesRandom().oneOf(clips));
}

}  // namespace game
