// Only the stage that was asked for last is kept, since each takes some 50 MiB. So a return from
// the menu or the garage is quick, and a change of map makes the new one afresh.
#pragma once

#include "content/maps/stage/stage.h"

namespace content {

// For any thread.
std::shared_ptr<const Stage> keptStage(Stage (*make)());

}  // namespace content
