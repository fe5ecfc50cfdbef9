#include "game/services/analytics/tracker.h"

#include "engine/log.h"
#include "game/prelude.h"

namespace game {
namespace {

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
    if (waiting_.size() == mostWaitingHits) waiting_.pop_front();
    waiting_.push_back(std::move(hit));
}

}  // namespace game
