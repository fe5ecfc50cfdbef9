/*
 * Plays the night search in two stages. Until nextFind() runs, the marker stands on the search
 * place with the distance below it. nextFind() reveals the target and moves the marker there, and
 * once isCHASING is set, pursue() fills the gauge in each frame of play. Nothing here drains it.
 */
#include "game/missions/pursuit/chase_mission1.h"

#include "engine/render/graphics.h"
#include "engine/render/light.h"
#include "game/core/state/is_player.h"
#include "game/core/utilities/number_text.h"
#include "game/helicopter/camera/camera_move.h"
#include "game/interface/capture_targeto.h"
#include "game/interface/localisation/zq_localization.h"
#include "game/interface/texts/write.h"

namespace game {
namespace {

constexpr float spotlightPitch = 24;
constexpr float moonlight = 0.2f;
constexpr float hintSeconds = 6;
constexpr float hintDelay = 0.25f;

}  // namespace

void ChaseMission1::onCreate() {
    CaptureMission::onCreate();
    // The base has just aimed the camera and the marker at its own choices, so these two lines
    // must follow it.
    partners.myCameraMove->target2 = goalCapture;
    capture->WorldObject = placeFind;
    mountSpotlight();
}

// An aborted night leaves its spotlight behind.
void ChaseMission1::mountSpotlight() const {
    // The search goes by name, so it comes before the new spotlight, which has the same name, is
    // attached.
    if (const Ref<Object> old = partners.player->findChild(spotlight->name())) old->destroy();
    spotlight->setParent(&*partners.player);
    spotlight->setLocalPose({.rotation = fromAngles({spotlightPitch, 0, 0})});
}

void ChaseMission1::beforeFirstFrame() {
    bringNight();
    if (isNightVision) {
        partners.myWrite->ecrireTopLeft("Find the Arms smuggling!", Write::inWhite, false);
        partners.myWrite->InstructionMsg(
            "According to our data, Someone from the local people can hide arms smuggling",
            helpSeconds, 0.5f);
    } else {
        partners.myWrite->ecrireTopLeft(localised("msg_" + std::string(topic())), Write::inWhite,
                                        false);
        partners.showHelp(topic(), 0, helpSeconds);
    }
}

void ChaseMission1::bringNight() const {
    findOn<Light>("Directional light")->intensity = moonlight;
    // Night vision keeps the dimmed light but leaves fog and ambient colour as they were.
    if (isNightVision) return;
    atmosphere().fogColor = fogColor;
    atmosphere().fogDensity = fogDensity;
    atmosphere().ambient = ambientColor;
}

void ChaseMission1::pursue() {
    if (!waypointPathed) {
        measureDistance();
        // Between the reveal and the first touch of the beam neither branch runs, and
        // showDisplays() hides the marker.
        showDistance(localisedDigits(fixedText(distance, 0)) + " " + localised("m"));
    } else if (isCHASING) {
        showCapturing();
        fillGauge();
    }
}

void ChaseMission1::nextFind() {
    targetobj->setActive(true);
    goalCapture->setActive(true);
    waypointPathed = true;
    capture->WorldObject = goalCapture;
    // showMarker() tests whether bodyFix is in view, so from here the marker depends on the
    // target's own mesh.
    bodyFix = fix2;
    if (!isNightVision) return partners.showHelp(topic(), 1, hintSeconds, hintDelay);
    partners.myWrite->InstructionMsg("Find contraband in the village", hintSeconds, hintDelay);
}

void DockerBslow2::onTriggerBegin(Collider& other) {
    if (isPlayer(other) && other.object().name() != "Trash") myMission->nextFind();
}

}  // namespace game
