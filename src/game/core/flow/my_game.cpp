/*
 * Opens a flight scene and then drives its input and its back key. onCreate chooses the first
 * phase, and beforeFirstFrame finds the partners and hides the controls. onFrame counts down to
 * showing them and moves the phase on to flight. Config::Step is the state shared with the mission
 * manager, and it decides what the back key and an application pause do.
 */
#include "game/core/flow/my_game.h"

#include <utility>

#include "engine/audio/audio.h"
#include "engine/input/input.h"
#include "engine/platform/device.h"
#include "engine/scene/clock.h"
#include "engine/scene/scenes.h"
#include "game/core/flow/manage_mission.h"
#include "game/core/flow/shared_sounds.h"
#include "game/core/state/phase.h"
#include "game/helicopter/controls/input_clavier.h"
#include "game/helicopter/controls/input_tactil.h"
#include "game/interface/texts/write.h"
#include "game/menus/dialogs/pause_gui.h"
#include "game/menus/dialogs/win_gui.h"

namespace game {
namespace {

constexpr float controlsDelay = 1;

void hideIfPresent(std::string_view name) {
    if (const Ref<Object> object = findObject(name)) object->setActive(false);
}

}  // namespace

void MyGame::onCreate() {
    // The exchange stands first so that the flag is cleared even in a scene without "IntroCam".
    const bool intro = std::exchange(Config::showIntro, false) && findObject("IntroCam");
    Config::Step = intro ? Config::stepIntroCam : Config::stepRotation;
    Config::winNbStar = 0;
    resumeSoundUnlessMuted();
    hideIfPresent("Canvas");
}

void MyGame::beforeFirstFrame() {
    startInput();
    pauseMenu = findOn<PauseGui>("PauseBox");
    allControl = findObject("AllControls");
    if (Config::PadMode == padModeTilt) hideIfPresent("RightPad");
    hideIfPresent("SecondButton");
    allControl->setActive(false);
    Config::showGUI = false;
}

void MyGame::startInput() {
    // Exactly one of the two references gets set, and onFrame relies on that when it picks which
    // to update.
    if (device().isTouch()) {
        inTactil = object().get<InputTactil>();
        inTactil->StartMe();
    } else {
        inClavier = object().get<InputClavier>();
        inClavier->StartMe();
    }
}

void MyGame::onFrame() {
    // The intro holds the countdown, which starts once the phase has moved on.
    if (mustWait && Config::Step != Config::stepIntroCam) countDownToControls();
    inTactil ? inTactil->UpdateMe() : inClavier->UpdateMe();
    if (input().pressed(Button::back)) answerBackKey();
}

void MyGame::countDownToControls() {
    wait2sec += frameTime();
    // The total must exceed the delay: with frames of 0.25 s the fourth reaches exactly 1 and
    // still waits, and the fifth shows the controls.
    if (wait2sec <= controlsDelay) return;
    allControl->setActive(true);
    Config::showGUI = true;
    Config::Step = Config::LastStep = Config::stepInGameButNotReady;
    mustWait = false;
}

void MyGame::answerBackKey() {
    const Ref<ManageMission> missions = findOn<ManageMission>("Missions");
    switch (Config::Step) {
        case Config::stepIntroCam:
            // Leaving the intro phase is also what lets the countdown run.
            Config::Step = Config::stepRotation;
            findOn<Write>("Main Camera")->Clear();
            break;
        case Config::stepFin:
        case Config::stepFinFailed:
            break;
        case Config::stepLoadingMission:
            missions->onClickAbortMission();
            break;
        case Config::stepWinMission:
            // The rating is only stored when the panel opens.
            if (missions->myWinGui->isOpen()) missions->onClickWinEndMission();
            break;
        case Config::stepRefuel:
            playClick();
            scenes().load("menu");
            break;
        default:
            pauseMenu->askForPause();
    }
}

void MyGame::onApplicationPause(bool isPause) {
    // While the game is paused, losing or regaining the application keeps the sound off. Otherwise
    // only losing it asks for the menu, which is unset until beforeFirstFrame.
    if (Config::Step == Config::stepPause) {
        audio().listenerPaused = true;
    } else if (isPause && pauseMenu) {
        pauseMenu->askForPause();
    }
}

}  // namespace game
