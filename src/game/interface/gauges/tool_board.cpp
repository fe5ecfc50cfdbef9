/*
 * Loads the stored fuel level and records, raises the records during free flight, and draws rows
 * of readouts with the fuel gauge below them. The records live in Config and not in the component,
 * so the static storeRecords can write them without an instance. layOut must come before drawing,
 * as it sets the rows and the text size that the labels are measured by.
 */
#include "game/interface/gauges/tool_board.h"

#include "engine/scene/clock.h"
#include "engine/storage/preferences.h"
#include "engine/ui/painter.h"
#include "game/core/state/phase.h"
#include "game/core/utilities/number_text.h"
#include "game/helicopter/flight/helicopter_controller.h"
#include "game/interface/interface_scale.h"
#include "game/interface/localisation/zq_localization.h"
#include "game/interface/manage_gui.h"

namespace game {
namespace {

// The pictures' own measures.
constexpr float rowWidth = 256;
constexpr float rowHeight = 50;
constexpr float labelStart = 76 / rowWidth;
// Parts of the row's width, so they hold at any scale: the fill spans 187 of 256, about 73% of the
// row.
constexpr float fillStart = 58 / rowWidth;
constexpr float fillEnd = 245 / rowWidth;

constexpr float rowScale = 0.45f;
constexpr float kilometresPerUnitFlown = 0.003f;

std::string withUnit(float value, int decimals, std::string_view unitKey) {
    return localisedDigits(fixedText(value, decimals)) + " " + localised(unitKey);
}

}  // namespace

void ToolBoard::onCreate() {
    FillFuelCL = preferences().number("fuel", 1);
    // A stored level of zero or less starts over as a full tank.
    if (FillFuelCL <= 0) {
        FillFuelCL = 1;
        preferences().setNumber("fuel", FillFuelCL);
    }
    Config::DistanceKM = preferences().number("distancekm");
    Config::MaxSpeed = preferences().number("maxspeed");
}

void ToolBoard::layOut(const ManageGUI& gui) {
    // Heights too go through across, not down, so the pictures keep their proportions on a screen
    // of another shape.
    rectImgSpeed = {0, gui.rectPause.farCorner().y - across(2), across(rowWidth * rowScale),
                    across(rowHeight * rowScale)};
    const Vec2 toNextRow(0, rectImgSpeed.height + across(4));
    rectImgDist = rectImgSpeed.moved(toNextRow);
    rectTexture = rectImgDist.moved(toNextRow);

    tailleTexte = fontSize(16);
    Config::guiskin->style("GameLabelSpeed").text.size = tailleTexte;
    Config::guiskin->style("GameLabelDist").text.size = wholePixels(tailleTexte * 0.8f);
}

void ToolBoard::onFrame() {
    if (!isInGame() || !isInFreeFlight()) return;
    // The record is the raw speed, without the SpeedAdjust that shownSpeed applies.
    Config::MaxSpeed = std::max(Config::MaxSpeed, myAircraft->SpeedTotal);
    // A negative speed still adds distance. At speed 20, a frame time of 0.02 adds 20 * 0.02 *
    // 0.003 = 0.0012 km.
    Config::DistanceKM += std::abs(myAircraft->SpeedTotal) * frameTime() * kilometresPerUnitFlown;
}

void ToolBoard::storeRecords() {
    preferences().setNumber("distancekm", Config::DistanceKM);
    preferences().setNumber("maxspeed", Config::MaxSpeed);
    preferences().save();
}

void ToolBoard::onDraw(Painter& painter) {
    painter.setDepth(boardDepth);
    drawRow(painter, rectImgSpeed, SpeedTxt, withUnit(shownSpeed(), 0, "km/h"), "GameLabelSpeed");
    const std::optional<float> height = shownHeight();
    const std::string msgAltitude = height ? withUnit(*height, 1, "m") : localised("grounded");
    drawRow(painter, rectImgDist, DistTxt, msgAltitude, "GameLabelDist");
    if (isInFreeFlight()) drawFuel(painter);
}

void ToolBoard::drawRow(Painter& painter, const Rect& row, const Picture& picture,
                        std::string_view text, std::string_view styleName) const {
    painter.picture(row, picture);
    // The row's own x is left out, which holds as long as layOut starts the rows at x 0.
    painter.label({row.width * labelStart, row.y, 6 * tailleTexte, row.height}, text,
                  Config::guiskin->style(styleName));
}

void ToolBoard::drawFuel(Painter& painter) const {
    // With FillFuelCL at 0.5 the fill is about 0.365 of the row wide. It is drawn first, so that
    // JaugeWater lies over it.
    const float filled = rectTexture.width * (fillEnd - fillStart) * FillFuelCL;
    painter.picture({rectTexture.width * fillStart, rectTexture.y, filled, rectTexture.height},
                    JaugeFill);
    painter.picture(rectTexture, JaugeWater);
}

}  // namespace game
