/*
 * Adds a style's padding to its measured text, and finds named styles without building a string
 * for the lookup.
 */
#include "engine/ui/skin.h"

#include "engine/fault.h"
#include "engine/ui/text/text_layout.h"

namespace engine {

Vec2 Style::measure(std::string_view content) const {
    return measureText(content, text) + padding.total();
}

Style& Skin::style(std::string_view name) {
    const auto found = styles.find(name);
    require(found != styles.end(), "unknown style", name);
    return found->second;
}

}  // namespace engine
