// How much memory there is, and how much of it the program uses.
#pragma once

#include <cstdint>

namespace engine {

std::int64_t systemMegabytes();
std::int64_t heapBytesInUse();

}  // namespace engine
