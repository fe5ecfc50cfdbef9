// The row of round gauges at the bottom of the screen, and the board behind them.
#pragma once

#include "game/interface/gauges/instrument.h"

namespace game {

// The tachometer, on the left.
class ToolSpeed : public Instrument {
public:
    Picture tacho_texture, needleTexture;

    void onDraw(Painter& painter) override;

private:
    void layOut(const ManageGUI& gui) override;

    Rect rectInit;
};

// The artificial horizon, in the middle: a tall strip that slides and turns behind a bezel.
class ToolHorizontal : public Instrument {
public:
    Picture bgImage;  // the bezel
    Picture fgImage;  // the strip

    void onDraw(Painter& painter) override;

private:
    void layOut(const ManageGUI& gui) override;
    void drawStrip(Painter& painter) const;

    Rect rectInit;
};

// The altimeter, on the right. Its needle goes round once in 100 m.
class ToolAltitude : public Instrument {
public:
    Picture altimeter, smallneedletexture;

    void onDraw(Painter& painter) override;

private:
    void layOut(const ManageGUI& gui) override;

    Rect rectInit;
};

class ToolBottom : public Instrument {
public:
    Picture board;

    void onDraw(Painter& painter) override;

private:
    void layOut(const ManageGUI& gui) override;

    Rect rectInit;
};

}  // namespace game
