// The sizes of the controls and of the margins between them, in pixels. They grow with the screen,
// but on a tablet no further than a thumb can comfortably reach.
#pragma once

namespace game {

struct ControlSizes {
    float size_Pad = 208;     // a stick
    float size_OneBTX = 80;   // the unit of buttons and gauges
    float size_CameraX = 48;  // the pause button
    float size_FireX = 150;
    float size_FireY = 70;
    float pad_8 = 8;
    float padY_8 = 8;
    float pad_16 = 16;
    float pad_20 = 20;
    float pad_32 = 32;
    float pad_40 = 40;
};

// For the screen class and the interface scale in Config.
ControlSizes controlSizesForScreen();

}  // namespace game
