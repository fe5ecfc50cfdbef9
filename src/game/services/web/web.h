// What the services share when they talk to their hosts.
#pragma once

#include <string_view>

#include "engine/net/download.h"
#include "engine/scene/routine.h"
#include "game/prelude.h"

namespace game {

// The path begins with a slash.
std::string addressOn(const std::string& host, std::string_view path);

// With the certificate that the settings trust.
Request requestFor(std::string url, std::optional<std::string> json = {});

// For a routine: co_await finished(download).
Wait finished(auto& work) {
    return until([&work] { return work.isDone(); });
}

// Only web pages and store pages are handed to the system.
bool isSafeLink(std::string_view link);

// Our servers say so in an answer that otherwise looks like a success.
bool tellsOfServerError(std::string_view body);

}  // namespace game
