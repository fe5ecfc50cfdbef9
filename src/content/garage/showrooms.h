#pragma once

namespace content {

// Two scenes that each show a car on a turntable. Nothing in the game leads to them.
void registerShowrooms();

}  // namespace content
