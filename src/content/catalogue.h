#pragma once

namespace content {

// The scene in which the game begins.
inline constexpr const char* firstScene = "Menu";

// Makes every scene, template and other resource known to the running engine.
void registerAll();

}  // namespace content
