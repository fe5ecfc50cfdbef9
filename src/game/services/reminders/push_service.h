// What the reminders need of a push-notification service. All callbacks come on the main thread.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "game/prelude.h"

namespace game {

using TextsByLanguage = std::map<std::string, std::string>;

struct PushPayload {
    TextsByLanguage headings;
    TextsByLanguage contents;
    std::vector<std::string> include_player_ids;
    std::string send_after;
};

struct Notification {
    std::string title;
    std::string body;
};

class PushService : public Component {
public:
    using NotificationHandler = std::function<void(const Notification&)>;
    using IdsHandler = std::function<void(const std::string& playerId, const std::string& token)>;
    using AnswerHandler = std::function<void(const std::string& json)>;

    // Whether a notification that arrives while the game is in front is shown like any other.
    bool showsInFocus = false;

    virtual void start(std::string applicationId, NotificationHandler opened,
                       NotificationHandler received) = 0;
    virtual bool isSubscribed() const = 0;
    // The handler is never called if the ids cannot be had.
    virtual void askForIds(IdsHandler handler) = 0;
    virtual void post(const PushPayload& payload, AnswerHandler success, AnswerHandler failure) = 0;
    virtual void clearNotifications() = 0;
};

}  // namespace game
