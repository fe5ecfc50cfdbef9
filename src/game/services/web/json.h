// JSON for the clients of the services. It is slow to compile: include it in source files only.
#pragma once

#include <nlohmann/json.hpp>

#include "game/services/web/web.h"

namespace game {

using Json = nlohmann::json;

// Texts from outside may not be UTF-8; such bytes are replaced.
inline std::string textOf(const Json& value) {
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

inline Request postTo(const std::string& host, std::string_view path, const Json& body) {
    return requestFor(addressOn(host, path), textOf(body));
}

// A failed or malformed answer gives a value with no members.
inline Json jsonIn(const Answer& answer) {
    return answer.failed() ? Json() : Json::parse(answer.body, nullptr, false);
}

// Empty unless the value is an object with such a text.
inline std::string textAt(const Json& object, const char* key) {
    const auto found = object.find(key);
    return found != object.end() && found->is_string() ? found->get<std::string>() : "";
}

}  // namespace game
