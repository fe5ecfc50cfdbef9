/*
 * Joins what and detail, with a colon only if needed, and throws.
 */
#include "engine/fault.h"

#include <fmt/core.h>

namespace engine {

void raiseFault(std::string_view what, std::string_view detail) {
    throw Fault(fmt::format("{}{}{}", what, detail.empty() ? "" : ": ", detail));
}

}  // namespace engine
