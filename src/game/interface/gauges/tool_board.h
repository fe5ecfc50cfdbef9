// The information board under the pause button: speed, height and, in free flight, fuel. It also
// keeps the records of top speed and distance flown, and sees that they are stored.
#pragma once

#include "game/interface/gauges/instrument.h"

namespace game {

class ToolBoard : public Instrument {
public:
    // Pictures of 256 by 50, but for the fill.
    Picture SpeedTxt, DistTxt, JaugeWater, JaugeFill;

    float FillFuelCL = 1;  // from 0 to 1

    static void storeRecords();

    void onCreate() override;
    void onFrame() override;
    void onDraw(Painter& painter) override;
    void onDisable() override { storeRecords(); }
    void onApplicationPause(bool /*paused*/) override { storeRecords(); }

private:
    void layOut(const ManageGUI& gui) override;
    void drawRow(Painter& painter, const Rect& row, const Picture& picture, std::string_view text,
                 std::string_view styleName) const;
    void drawFuel(Painter& painter) const;

    Rect rectImgSpeed, rectImgDist, rectTexture;
    float tailleTexte = 0;
};

}  // namespace game
