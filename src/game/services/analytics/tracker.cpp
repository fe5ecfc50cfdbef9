/*
 * Queues hits as maps of text and sends them in JSON batches, one at a time. dispatchIfDue drives
 * it: it first settles a batch that has been answered, then starts the next if the period is over
 * and maySend agrees. Hits move from waiting_ to sent_ for the journey, and back to the front of
 * waiting_ if it fails.
 */
#include "game/services/analytics/tracker.h"

#include <utility>

#include "engine/log.h"
#include "engine/scene/clock.h"
#include "game/services/settings/settings.h"
#include "game/services/web/json.h"

namespace game {
namespace {

// Counts waiting_ alone; a batch under way can hold as many again.
constexpr std::size_t mostWaitingHits = 200;

}  // namespace

void Tracker::screenView(const std::string& name) {
    if (name.empty()) return logWarning("a screen view without a name was dropped");
    add({{"type", "screen"}, {"name", name}});
}

void Tracker::event(const std::string& category, const std::string& action,
                    const std::string& label, int value) {
    if (category.empty() || action.empty()) {
        return logWarning("an event without a category or an action was dropped");
    }
    add({{"type", "event"},
         {"category", category},
         {"action", action},
         {"label", label},
         {"value", std::to_string(value)}});
}

void Tracker::exception(const std::string& description, bool fatal) {
    add({{"type", "exception"}, {"description", description}, {"fatal", fatal ? "true" : "false"}});
}

void Tracker::add(Fields hit) {
    waiting_.push_back(std::move(hit));
    dropOldest();
}

void Tracker::dropOldest() {
    while (waiting_.size() > mostWaitingHits) waiting_.pop_front();
}

void Tracker::dispatchIfDue() {
    if (dispatch_ && dispatch_->isDone()) settleBatch();
    if (dispatch_ || gameClock().realTime() < lastDispatch_ + setup_.dispatchPeriod) return;
    // Set even if nothing is sent, so with a period of 5 the next look comes 5 seconds later.
    lastDispatch_ = gameClock().realTime();
    if (!waiting_.empty() && maySend()) sendBatch();
}

// A device is in the sample, or out of it, for good.
bool Tracker::maySend() {
    // From 0 to 99: a frequency of 25 takes 0 to 24, and 100 takes every device.
    const auto percentile = static_cast<int>(std::hash<std::string>()(common_[userIdField]) % 100);
    return !settings.analyticsHost.empty() && !setup_.trackingCode.empty() &&
           percentile < setup_.sampleFrequency;
}

void Tracker::sendBatch() {
    sent_ = std::exchange(waiting_, {});
    Json batch = common_;
    batch.update({{"property", setup_.trackingCode},
                  {"appName", setup_.appName},
                  {"bundleId", setup_.bundleId},
                  {"appVersion", setup_.appVersion},
                  {"hits", sent_}});
    dispatch_.emplace(postTo(settings.analyticsHost, "/collect", batch));
}

void Tracker::settleBatch() {
    // These are older than the hits that wait, so they go in front and are the first to be
    // dropped: 150 put back before 80 leave 200, without the oldest 30.
    if (dispatch_->answer().failed()) waiting_.insert(waiting_.begin(), sent_.begin(), sent_.end());
    dropOldest();
    dispatch_.reset();
}

}  // namespace game
