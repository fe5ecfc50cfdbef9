#include "game/services/web/web.h"

#include "game/services/settings/settings.h"
#include "game/services/web/plain_text.h"

namespace game {

std::string addressOn(const std::string& host, std::string_view path) {
    return "https://" + host + std::string(path);
}

Request requestFor(std::string url, std::optional<std::string> json) {
    return {std::move(url), std::move(json), settings.trustedCertificate};
}

bool isSafeLink(std::string_view link) {
    return link.starts_with("https://") || link.starts_with("market://");
}

bool tellsOfServerError(std::string_view body) {
    return contains(body, "There was an error");
}

}  // namespace game
