#pragma once

namespace content {

// Adds the resource "MainGui": the styles of everything that is drawn in the immediate-mode pass.
void registerSkin();

}  // namespace content
