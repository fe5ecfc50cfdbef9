/*
 * Runs the bucket's water level and watches the fires until none burns. Each frame fills the
 * bucket while it is in water, drains it while pouring, then counts the dead fires. The fires work
 * on their own: they read isVidange from here, and this script reads their isLife and isPlayerIn
 * back. When all are out, missionPREOK() arms the end pad, and the landing is rated by the stars
 * collected.
 */
#include "game/missions/fire/canadair_main.h"

#include <utility>

#include "engine/audio/sound_source.h"
#include "engine/scene/clock.h"
#include "engine/ui/painter.h"
#include "game/core/state/phase.h"
#include "game/helicopter/controls/player_move_copter2.h"
#include "game/helicopter/equipment/bucket.h"
#include "game/interface/interface_scale.h"
#include "game/interface/localisation/zq_localization.h"
#include "game/interface/manage_gui.h"
#include "game/interface/texts/write.h"
#include "game/missions/fire/canadair_fire.h"
#include "game/missions/framework/rating.h"

namespace game {
namespace {

constexpr float introSeconds = 10;
constexpr float pouringVolume = 0.65f;

// Buckets a second.
constexpr float fillRate = 0.14f;
// A full bucket takes about 7 seconds to fill and lasts 25 seconds of pouring.
constexpr float pourRate = 0.04f;

constexpr float fireCountDelay = 5;

// The gauge, on the virtual screen.
constexpr float gaugeWidth = 150, gaugeHeight = 18, gaugeGap = 4;
constexpr float fillWidth = 135, fillMargin = 8;

}  // namespace

void CanadairMain::onCreate() {
    GearMission::onCreate();
    partners.playerMove->myCanadairMain = *this;
    allChildren = object().findChild("AllFire")->findAllBelow<CanadairFire>();
    audioWaterfall->volume = pouringVolume;
}

void CanadairMain::beforeFirstFrame() {
    slowFlight_.watch(*partners.myHeli);
    clearScore();
    // Brings the sound, the water and the button into line with isVidange before play begins.
    setPouring(false);
    partners.myWrite->ecrireTopLeft(localised("msg_get_water"), Write::inWhite, false);
    partners.showHelp(isFireInVillage ? "fire_village"
                      : isCarAccident ? "fire_cars"
                                      : "fire_forest",
                      0);
    // With no fire to show, the camera looks at the mission's own object.
    const Object& subject = allChildren.empty() ? object() : allChildren.front()->object();
    intro.begin(partners, shotOf(subject, introSeconds), myBeacon);
}

void CanadairMain::onFrame() {
    startPlayAtOnce();
    if (hasFailed()) {
        // Repeated in each frame after a loss, so water that was running stops and the tally is
        // not written again.
        setPouring(false);
        return cancelCalls();
    }
    intro.advance();
    if (myBucket->isWatter && FillwaterCL < 1) fill();
    if (isVidange) pour();
    if (!isFinnished) countFires();
}

void CanadairMain::fill() {
    // The first filling starts the repeating tally, and later ones must not start a second.
    if (!std::exchange(invokeOnce, true))
        callEvery("writeFire", fireCountDelay, 1, [this] { writeFire(); });
    FillwaterCL = clamp01(FillwaterCL + frameTime() * fillRate);
}

void CanadairMain::pour() {
    FillwaterCL = clamp01(FillwaterCL - frameTime() * pourRate);
    // The clamp makes the test for exactly 0 reliable. Dipping the bucket also ends the pouring,
    // so it fills at the full rate from the next frame.
    if (FillwaterCL == 0 || myBucket->isWatter) setPouring(false);
}

void CanadairMain::SecondBT() {
    // Pouring can be stopped at any level, but not started with an empty bucket.
    if (isVidange || FillwaterCL > 0) setPouring(!isVidange);
}

void CanadairMain::setPouring(bool pouring) {
    isVidange = pouring;
    pouring ? audioWaterfall->play() : audioWaterfall->pause();
    WaterFall->setActive(pouring);
    partners.myGui->RefreshSecondBTTexture(pouring);
}

void CanadairMain::countFires() {
    const auto isOut = [](const auto& fire) { return fire->isLife <= 0; };
    const auto isBelow = [](const auto& fire) { return fire->isPlayerIn; };
    nbFireExtinguish = static_cast<int>(std::ranges::count_if(allChildren, isOut));
    Config::currentScore2 = std::ranges::any_of(allChildren, isBelow) ? 1 : 0;
    // With no fires at all, 0 equals 0 and the end pad is armed at once.
    if (nbFireExtinguish == std::ssize(allChildren)) missionPREOK();
}

void CanadairMain::writeFire() const {
    partners.showTally("msg_fire_ext", nbFireExtinguish, std::ssize(allChildren));
}

void CanadairMain::missionPREOK() {
    // Keeps countFires() from running again, so the end pad is announced once.
    isFinnished = true;
    // A tally still to come would overwrite the line about landing.
    cancelCalls();
    myBeacon->setActive(false);
    partners.sendToEndPad(Write::inGreen);
}

void CanadairMain::EnterSlowMode() {
    // The zone reports each collider that enters, but enter() is true just for the first, so the
    // hint is not repeated.
    if (!isFinnished && slowFlight_.enter()) showHint(helpLine("fire_cars", 1), 5);
}

void CanadairMain::ExitSlowMode() {
    if (!isFinnished) slowFlight_.leave();
}

// Below the score panel. The water grows leftward from the right edge.
void CanadairMain::onDraw(Painter& painter) {
    if (!isPlaying() || partners.myWrite->isInstruction) return;
    const float top = partners.myWrite->labelRectLeft.farCorner().y + across(gaugeGap);
    // Half full, the water is 67.5 units wide and starts 75.5 units from the right edge, margin
    // included.
    const float water = across(fillWidth) * FillwaterCL;
    painter.picture({screenWidth() - across(fillMargin) - water, top, water, across(gaugeHeight)},
                    JaugeFill);
    // Painted after the water, so that the frame lies over it.
    painter.picture(
        {screenWidth() - across(gaugeWidth), top, across(gaugeWidth), across(gaugeHeight)},
        JaugeWater);
}

}  // namespace game
