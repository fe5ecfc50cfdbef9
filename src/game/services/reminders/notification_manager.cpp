#include "game/services/reminders/notification_manager.h"

#include <ctime>

#include <fmt/chrono.h>

#include "engine/platform/device.h"
#include "engine/storage/preferences.h"
#include "game/interface/localisation/zq_localization.h"
#include "game/menus/garage/garage_analytics.h"
#include "game/menus/main/menu46.h"
#include "game/services/analytics/analytics.h"
#include "game/services/settings/settings.h"
#include "game/services/web/plain_text.h"

namespace game {
namespace {

struct Reminder {
    const char* nameKey;
    int delay;       // seconds
    int helicopter;  // counted from 0
};

constexpr int day = 86'400;
constexpr Reminder reminders[] = {{"heli_6", day, 5}, {"heli_9", 2 * day, 8}};
constexpr const char* scheduledKey = "firstlaunch";

// "Monday, 15 June 2009 20:45:30"
std::string universalTimeIn(int seconds) {
    const auto then = static_cast<std::time_t>(device().utcSeconds()) + seconds;
    return fmt::format("{:%A, %d %B %Y %H:%M:%S}", fmt::gmtime(then));
}

}  // namespace

void NotificationManager::onCreate() {
    if (!Instance) Instance = this;
}

void NotificationManager::beforeFirstFrame() {
    service->start(settings.pushApplication, HandleNotificationOpened, HandleNotificationReceived);
    service->showsInFocus = true;
    PushSubscriptionState = service->isSubscribed();
    service->askForIds(std::bind_front(&NotificationManager::HandleIdsAvailableCallback, this));
}

void NotificationManager::HandleIdsAvailableCallback(const std::string& playerId,
                                                     const std::string& pushToken) {
    PushUserId = playerId;
    PushToken = pushToken;
    if (preferences().contains(scheduledKey)) return;
    service->clearNotifications();
    for (const Reminder& reminder : reminders) {
        SchedulePushNotification(
            {{"en", localised("new_helicopter") + " " + localised(reminder.nameKey)}},
            {{"en", localised("new_helicopter_open")}}, reminder.delay);
    }
    preferences().setInteger(scheduledKey, 1);
    preferences().save();
}

void NotificationManager::SchedulePushNotification(TextsByLanguage Headings,
                                                   TextsByLanguage Contents, int SendAfterSeconds) {
    const auto noting = [this](const char* outcome) {
        return [this, outcome](const std::string& answer) { pushDebugMessage = outcome + answer; };
    };
    service->post(
        {std::move(Headings), std::move(Contents), {PushUserId}, universalTimeIn(SendAfterSeconds)},
        noting("Notification posted successful! Delayed by about 30 secounds to give you time to "
               "press the home button to see a notification vs an in-app alert.\n"),
        noting("Notification failed to post:\n"));
}

void NotificationManager::HandleNotificationOpened(const Notification& result) {
    reportEvent("Notification", "Opened", result.title);
    for (const Reminder& reminder : reminders) {
        const std::string name = localised(reminder.nameKey);
        if (name.empty() || !contains(result.title, name)) continue;
        GarageAnalytics::heliName = reminder.helicopter;
        Menu46::GoGarage = true;
    }
}

void NotificationManager::HandleNotificationReceived(const Notification& notification) {
    reportEvent("Notification", "Received While Playing", notification.title);
}

}  // namespace game
