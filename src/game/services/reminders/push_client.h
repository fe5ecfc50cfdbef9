// Our client of the push host in the settings; without one it does nothing. Once registered, it
// asks now and then for the notifications that have fallen due. It shows them one by one on a strip
// of its own, which stands in for a phone's notification area: a click on the strip opens one.
#pragma once

#include <deque>

#include "engine/net/download.h"
#include "engine/scene/object.h"
#include "game/services/reminders/push_service.h"

namespace engine {
class TextWidget;
}

namespace game {

class PushClient : public PushService {
public:
    static constexpr float secondsBetweenAsking = 60;
    static constexpr float secondsOnShow = 10;

    Ref<Object> strip;
    Ref<TextWidget> titleText, bodyText;

    void onFrame() override;

    void start(std::string applicationId, NotificationHandler opened,
               NotificationHandler received) override;
    bool isSubscribed() const override { return !playerId_.empty(); }
    void askForIds(IdsHandler handler) override;
    void post(const PushPayload& payload, AnswerHandler success, AnswerHandler failure) override;
    void clearNotifications() override;

    void openNotification();

private:
    Routine enrol(IdsHandler handler);
    Routine send(Request request, AnswerHandler success, AnswerHandler failure);
    Routine watchInbox();
    void receive(const Answer& inbox);
    void showNext();

    std::string applicationId_;
    std::string playerId_;
    NotificationHandler opened_, received_;
    std::deque<Notification> unread_;  // the first is on show
    float shownFor_ = 0;
};

}  // namespace game
