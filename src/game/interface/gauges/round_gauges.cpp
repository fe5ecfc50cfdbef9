#include "game/interface/gauges/round_gauges.h"

#include <fmt/core.h>

#include "engine/ui/painter.h"
#include "game/helicopter/flight/helicopter_controller.h"
#include "game/interface/interface_scale.h"
#include "game/interface/localisation/zq_localization.h"
#include "game/interface/manage_gui.h"

namespace game {
namespace {

constexpr float needleAtStandstill = -128;
constexpr float degreesPerSpeedUnit = 5;
constexpr float degreesPerMetre = 360.0f / 100;

// The unit's words sit under the readout's window, in parts of a gauge's side.
constexpr float unitSize = 0.1f;
constexpr float unitTop = 0.775f;

// The horizon's measures, in parts of a gauge's side.
constexpr float windowMargin = 22.0f / 128;
constexpr float windowSide = 84.0f / 128;
constexpr float stripHeight = 512.0f / 128;
constexpr float stripAboveWindow = 210.0f / 128;

// Places are -1, 0 and 1 from left to right.
Rect gaugeAt(const ManageGUI& gui, int place) {
    const float side = gui.size_ToolX;
    const Vec2 centre(gui.posXTool + place * (side + gui.pad_8),
                      screenHeight() - gui.posYTool - side / 2);
    return Rect::around(centre, Vec2(side));
}

// The window's width is in heights of the text. The digits are the language's. It is drawn after
// the needle, which passes under it as under a real gauge's window.
void drawReadout(Painter& painter, const Rect& gauge, std::string_view text, float width) {
    Style& style = Config::guiskin->style("GameLabelSpeed2");
    const float size = style.text.size = wholePixels(gauge.width / 7);
    const Vec2 top = gauge.at({0.5f, 0.595f});
    painter.label({top.x - width * size / 2, top.y, width * size, 1.1f * size},
                  localisedDigits(text), style);
}

// In the language's own letters, so the words are not painted on the dial.
void drawUnit(Painter& painter, const Rect& gauge, std::string_view unitKey) {
    Style& style = Config::guiskin->style("GaugeUnit");
    const float size = style.text.size = wholePixels(gauge.width * unitSize);
    painter.label({gauge.x, gauge.at({0.5f, unitTop}).y, gauge.width, 1.1f * size},
                  localised(unitKey), style);
}

void drawNeedle(Painter& painter, const Rect& gauge, const Picture& needle, float degrees) {
    const Painter::Scope turned = painter.rotated(degrees, gauge.centre());
    painter.fittedPicture(gauge, needle);
}

}  // namespace

void ToolSpeed::layOut(const ManageGUI& gui) {
    rectInit = gaugeAt(gui, -1);
}

void ToolSpeed::onDraw(Painter& painter) {
    painter.picture(rectInit, tacho_texture);
    drawUnit(painter, rectInit, "km/h");
    drawNeedle(painter, rectInit, needleTexture,
               needleAtStandstill + myAircraft->SpeedTotal * degreesPerSpeedUnit);
    drawReadout(painter, rectInit, fmt::format("{:02}", roundToInt(shownSpeed())), 2);
}

void ToolHorizontal::layOut(const ManageGUI& gui) {
    rectInit = gaugeAt(gui, 0);
}

void ToolHorizontal::onDraw(Painter& painter) {
    drawStrip(painter);
    painter.picture(rectInit, bgImage);
}

// The strip moves one pixel for each degree of pitch.
void ToolHorizontal::drawStrip(Painter& painter) const {
    const float side = rectInit.width;
    const Rect rectIn = rectInit.grown(-windowMargin * side);
    const Vec3 angles = myAircraft->object().angles();
    const float noseDown = angles.x >= 180 ? angles.x - 360 : angles.x;
    const float pitch = -stripAboveWindow * side - (noseDown + 2);

    const Painter::Scope window = painter.clipped(rectIn);
    const Painter::Scope tilted = painter.rotated(angles.z, rectIn.size() / 2.0f);
    painter.fittedPicture({0, pitch, windowSide * side, stripHeight * side}, fgImage);
}

void ToolAltitude::layOut(const ManageGUI& gui) {
    rectInit = gaugeAt(gui, 1);
}

void ToolAltitude::onDraw(Painter& painter) {
    const std::optional<float> height = shownHeight();
    const int metres = roundToInt(height.value_or(0));
    painter.picture(rectInit, altimeter);
    drawUnit(painter, rectInit, "m");
    drawNeedle(painter, rectInit, smallneedletexture, metres * degreesPerMetre);
    drawReadout(painter, rectInit, height ? fmt::format("{:03}", metres) : "GRD", 2.8f);
}

void ToolBottom::layOut(const ManageGUI& gui) {
    const float width = 3 * gui.size_ToolX + 9 * gui.pad_8;
    const float height = gui.size_ToolX + 1.5f * gui.padY_8;
    rectInit = {gui.posXTool - width / 2, screenHeight() - height, width, height};
}

void ToolBottom::onDraw(Painter& painter) {
    painter.setDepth(boardDepth);
    painter.picture(rectInit, board);
}

}  // namespace game
