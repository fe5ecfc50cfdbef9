// Schedules, once for each installation, two reminders of the helicopters that time unlocks.
// Opening one leads to that helicopter in the garage.
#pragma once

#include "engine/process_wide.h"
#include "game/services/reminders/push_service.h"

namespace game {

class NotificationManager : public Component {
public:
    static inline Ref<NotificationManager>& Instance = processWide<Ref<NotificationManager>>();

    Ref<PushService> service;

    std::string PushUserId;
    std::string PushToken;
    bool PushSubscriptionState = false;
    std::string pushDebugMessage;  // how the last post went

    void onCreate() override;
    void beforeFirstFrame() override;

    void HandleIdsAvailableCallback(const std::string& playerId, const std::string& pushToken);
    static void HandleNotificationOpened(const Notification& result);
    static void HandleNotificationReceived(const Notification& notification);
    void SchedulePushNotification(TextsByLanguage Headings, TextsByLanguage Contents,
                                  int SendAfterSeconds);
};

}  // namespace game
