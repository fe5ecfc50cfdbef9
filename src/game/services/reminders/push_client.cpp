#include "game/services/reminders/push_client.h"

#include "engine/scene/clock.h"
#include "engine/ui/text/utf8.h"
#include "engine/ui/widgets/displays.h"
#include "game/services/analytics/analytics.h"
#include "game/services/settings/settings.h"
#include "game/services/web/json.h"

namespace game {
namespace {

constexpr std::size_t mostUnread = 8;
constexpr std::size_t mostCharacters = 200;

Request toService(std::string_view path, const std::string& applicationId, Json body) {
    body["app_id"] = applicationId;
    return postTo(settings.pushHost, path, body);
}

Request enrolment(const std::string& applicationId) {
    return toService("/players", applicationId, {{"device_id", Analytics::Instance->clientID}});
}

Request inboxOf(const std::string& playerId, const std::string& applicationId) {
    return toService("/inbox", applicationId, {{"player_id", playerId}});
}

std::string shortTextAt(const Json& object, const char* key) {
    return std::string(firstCharacters(textAt(object, key), mostCharacters));
}

std::string troubleAsJson(const Answer& answer) {
    return textOf({{"error", answer.error}});
}

}  // namespace

void PushClient::start(std::string applicationId, NotificationHandler opened,
                       NotificationHandler received) {
    applicationId_ = std::move(applicationId);
    opened_ = std::move(opened);
    received_ = std::move(received);
}

void PushClient::askForIds(IdsHandler handler) {
    if (!settings.pushHost.empty() && !applicationId_.empty()) startRoutine(enrol(handler));
}

Routine PushClient::enrol(IdsHandler handler) {
    Download download(enrolment(applicationId_));
    co_await finished(download);
    const Json ids = jsonIn(download.answer());
    playerId_ = textAt(ids, "id");
    if (!isSubscribed()) co_return;
    handler(playerId_, textAt(ids, "token"));
    startRoutine(watchInbox());
}

void PushClient::post(const PushPayload& payload, AnswerHandler success, AnswerHandler failure) {
    if (!isSubscribed()) return failure(troubleAsJson({.error = "Not registered"}));
    const Json fields{{"headings", payload.headings},
                      {"contents", payload.contents},
                      {"include_player_ids", payload.include_player_ids},
                      {"send_after", payload.send_after}};
    startRoutine(send(toService("/notifications", applicationId_, fields), success, failure));
}

Routine PushClient::send(Request request, AnswerHandler success, AnswerHandler failure) {
    Download download(request);
    co_await finished(download);
    const Answer& answer = download.answer();
    if (answer.failed()) co_return failure(troubleAsJson(answer));
    success(answer.body);
}

Routine PushClient::watchInbox() {
    for (;;) {
        Download download(inboxOf(playerId_, applicationId_));
        co_await finished(download);
        receive(download.answer());
        co_await realSeconds(secondsBetweenAsking);
    }
}

void PushClient::receive(const Answer& inbox) {
    const Json due = jsonIn(inbox);
    if (!due.is_array()) return;
    for (std::size_t index = 0; index < std::min(due.size(), mostUnread); ++index) {
        const Notification arrived{shortTextAt(due[index], "title"),
                                   shortTextAt(due[index], "body")};
        if (arrived.title.empty()) continue;
        received_(arrived);
        if (showsInFocus && unread_.size() < mostUnread) unread_.push_back(arrived);
    }
}

void PushClient::onFrame() {
    strip->setActive(!unread_.empty());
    if (unread_.empty()) return;
    titleText->text = unread_.front().title;
    bodyText->text = unread_.front().body;
    shownFor_ += gameClock().realFrameTime();
    if (shownFor_ > secondsOnShow) showNext();
}

void PushClient::openNotification() {
    if (unread_.empty()) return;
    opened_(unread_.front());
    showNext();
}

void PushClient::showNext() {
    unread_.pop_front();
    shownFor_ = 0;
}

void PushClient::clearNotifications() {
    while (!unread_.empty()) showNext();
}

}  // namespace game
