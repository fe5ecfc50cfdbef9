/*
 * Keeps the state of the garage invitation in process-wide values, and reports what follows it
 * under one event category. Creation reads back from the preferences what earlier runs stored and
 * starts the countdown afresh. The actions reported after the message share one step counter,
 * which also decides whether leaving the garage counts as leaving without doing anything.
 */
#include "game/menus/garage/garage_analytics.h"

#include "engine/log.h"
#include "engine/storage/preferences.h"
#include "game/services/analytics/analytics.h"

namespace game {
namespace {

constexpr float secondsToInvitation = 600;
constexpr const char* category = "Action After Garage Message";

// Steps count from 1, since the counter goes up before it is used. Cars are counted from 0 but
// reported from 1, so a first action on car 2 is sent as Step1, Number 3.
void reportAction(std::string_view label, std::string_view logged, int numberCar) {
    const int step = ++GarageAnalytics::stepAction;
    reportEvent(category, fmt::format("Action Number Step{}", step),
                fmt::format(" {} Number {}", label, numberCar + 1));
    logInfo("{} Action Number Step {} {} Number {}", category, step, logged, numberCar + 1);
}

}  // namespace

void GarageAnalytics::onCreate() {
    // The key's presence is what counts, not its value. The flags are raised here but not lowered.
    if (preferences().contains("GarageMessageShowed")) showedGarage = true;
    if (preferences().contains("visitedGarage")) visitedGarage = true;
    gameplayTime = secondsToInvitation;
}

void GarageAnalytics::ShowMessage() {
    showedGarage = true;
    preferences().setInteger("GarageMessageShowed", 1);
    reportEvent(category, "Showed Garage Message After 10 Minutes Gameplay");
    logInfo("Showed Garage Message");
}

void GarageAnalytics::messageOk() {
    startSession = true;
    reportEvent(category, "Select OK and going to garage");
    logInfo("MessageOk");
}

void GarageAnalytics::messageCancel() {
    reportEvent(category, "Select Cancel and resume game");
    logInfo("MessageCancel");
}

void GarageAnalytics::buyCarAfterMessage(int numberCar) {
    reportAction("Buy a new car for Stars", "Buy a new car", numberCar);
}

void GarageAnalytics::ChangeColorAfterMessage(int numberCar) {
    reportAction("Change Color Car", "Change Color Car", numberCar);
}

// A step count above 0 means that an action has already been reported, so nothing is sent.
void GarageAnalytics::JustExitGarage() {
    if (stepAction != 0) return;
    reportEvent(category, "Player Just Exit the garage without any actions");
    logInfo("Just ExitGarage");
}

}  // namespace game
