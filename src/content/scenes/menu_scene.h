#pragma once

namespace content {

// Adds the scene "Menu", which also answers to "menu".
void registerMenuScene();

}  // namespace content
