// The pages of the main menu. Each function adds one to the canvas, and hands its widgets to the
// menu.
#pragma once

#include "content/screens/pieces.h"
#include "game/menus/main/menu46.h"

namespace content {

void addMainPage(Object& canvas, Menu46& menu);

void addMapChoice(Object& canvas, Menu46& menu);
void addLoadingPage(Object& canvas, Menu46& menu);

void addOptionsPage(Object& canvas, Menu46& menu);
void addAboutPage(Object& canvas, Menu46& menu);
void addQuitDialog(Object& canvas, Menu46& menu);

// A page that fills the screen, with its way back in the top left corner.
Object& addPage(Object& canvas, std::string name, Handler back);

}  // namespace content
