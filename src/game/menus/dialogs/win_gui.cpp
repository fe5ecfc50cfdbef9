/*
 * Runs the win screen as a chain of delayed steps. showWin plays the sound and schedules
 * ShowWinDialog, which opens the dialog, records the rating, fills in the texts and schedules
 * ShowStars. That one switches on the component, whose onFrame spins the stars in and then
 * switches it off again. StepDraw and scaleStar carry the spin from frame to frame and go back to
 * 0 at its end, ready for the next win.
 */
#include "game/menus/dialogs/win_gui.h"

#include <fmt/core.h>

#include "engine/audio/sound_source.h"
#include "engine/scene/clock.h"
#include "game/core/state/config.h"
#include "game/core/state/progress.h"
#include "game/interface/localisation/zq_localization.h"
#include "game/interface/texts/write.h"
#include "game/menus/dialogs/advert_place.h"
#include "game/menus/dialogs/manage_dialog.h"
#include "game/services/analytics/analytics.h"

namespace game {
namespace {

constexpr float starsDelay = 0.5f;

}  // namespace

void WinGui::onCreate() {
    myWrite = findOn<Write>("Main Camera");
    setEnabled(false);
}

void WinGui::showWin(bool yes) {
    if (yes) {
        audioWin->play();
        return callLater("ShowWinDialog", ManageDialog::resultDelay, [this] { ShowWinDialog(); });
    }
    open_ = false;
    XPZi6->setActive(false);
    object().findAbove<ManageDialog>()->showWin(false);
}

void WinGui::ShowWinDialog() {
    const OneMission& mission = *Config::currentMISSION;
    // Set here and not in showWin, so isOpen() stays false during the delay after a win.
    open_ = true;
    object().findAbove<ManageDialog>()->showWin(true);
    myWrite->hasFailedExplication = false;
    myWrite->ecrireMission(localised("mission_complete"), Write::inWhite);
    recordRating(mission.Id, Config::winNbStar);

    showRating(Config::winNbStar);
    myScore->text =
        mission.starmsg + " : " + localisedDigits(Config::winScore) + " " + mission.starunite;
    showGoals();
    // Size 0 keeps the stars out of sight until ShowStars starts the spin.
    poseStars(0, 0);
    callLater("ShowStars", starsDelay, [this] { ShowStars(); });

    reportEvent("Mission Completed", fmt::format("Level {}", Config::nbMission),
                fmt::format("{} Stars", Config::winNbStar));
    showResultAdvert(*XPZi6);
}

void WinGui::ShowStars() {
    audioStar->play();
    StepDraw = 1;
    setEnabled(true);
}

void WinGui::onFrame() {
    if (StepDraw != 1) return;
    scaleStar += frameTime();
    // After 0.25 s the stars have a quarter of their size and have turned by 90 degrees. The full
    // turn is reached at full size, so they end upright.
    if (scaleStar < 1) return poseStars(scaleStar, scaleStar * 360);
    poseStars(1, 0);
    StepDraw = 0;
    scaleStar = 0;
    setEnabled(false);
}

// The middle star turns against the other two.
void WinGui::poseStars(float size, float turn) const {
    for (const auto& star : {Star1, Star2, Star3}) {
        star->object().setLocalScale({size, size, 1});
        star->object().setLocalRotation(fromAngles({0, 0, star == Star2 ? -turn : turn}));
    }
}

}  // namespace game
