#pragma once

#include <functional>

namespace content {

// Does the work once for each index below the count, spread over the machine's cores.
void inParallel(int count, const std::function<void(int index)>& work);

}  // namespace content
