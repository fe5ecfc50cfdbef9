/*
 * Keeps a maker per path and runs it on the first successful lookup; an entry registered under
 * another type counts as absent.
 */
#include "engine/scene/resources.h"

namespace engine {

void Resources::addTemplate(std::string path, std::function<void(Object& root)> build) {
    // Must come before the move of `path`. Without a slash, npos + 1 wraps to 0 and the whole path
    // is the name; "props/door" gives "door".
    const Template recipe{path.substr(path.rfind('/') + 1), std::move(build)};
    add<Template>(std::move(path), [recipe] { return std::make_shared<Template>(recipe); });
}

std::shared_ptr<void> Resources::find(std::string_view path, std::type_index type) {
    const auto found = entries_.find(path);
    if (found == entries_.end() || found->second.type != type) return nullptr;
    Entry& entry = found->second;
    if (!entry.made) entry.made = entry.make();
    return entry.made;
}

}  // namespace engine
