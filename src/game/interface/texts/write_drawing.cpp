/*
 * Paints the state that the setters of Write leave behind. The pause title, a running intro and
 * the result exclude one another, in that order; only without them come the warning, the objective
 * with its arrow and the score panel. Corner texts keep their measured rectangle between frames,
 * and the score panel hangs below the objective's, so the objective is drawn first.
 */
#include "engine/ui/painter.h"
#include "game/interface/interface_scale.h"
#include "game/interface/texts/score_lines.h"
#include "game/interface/texts/write.h"

namespace game {
namespace {

// In units of the virtual screen.
constexpr float titleSize = 22;
constexpr float resultSize = 30;
constexpr float objectiveSize = 19;
constexpr float warningSize = 32;
constexpr float firstScoreSize = 15;
constexpr float secondScoreSize = 13;
constexpr float rightPadding = 10;

// Changes the skin's own style in place and returns it. A caller that needs further changes for
// one text takes a copy, as drawInCorner does for its colours.
Style& rightHandStyle(std::string_view name, float size) {
    Style& style = Config::guiskin->style(name);
    style.text.size = fontSize(size);
    style.padding.right = fontSize(rightPadding);
    return style;
}

// The area includes the style's right padding and ends at the screen's edge, so the text itself
// stops short of it by that padding.
Rect atRightEdge(float y, Vec2 size) {
    const float width = size.x + fontSize(rightPadding);
    return {screenWidth() - width, y, width, size.y};
}

std::string pauseTitle() {
    const bool inMission = Config::MissionStep != Config::mstepNone;
    return inMission ? "Pause : Mission " + std::to_string(Config::nbMission) : "Pause";
}

void drawLine(Painter& painter, const Rect& area, const ScoreLine& line, const Style& style) {
    const Painter::Scope colored = painter.tinted(line.color);
    painter.label(area, line.text, style);
}

}  // namespace

void Write::onDraw(Painter& painter) {
    painter.setDepth(textDepth);
    if (isPause) {
        drawInCorner(painter, {pauseTitle(), titleSize, colors::white, labelRectPause, initPause});
    } else if (labelIntro && deltaIntro > 0) {
        // The flag stays up after the intro; it is the time running out that lets the texts below
        // through.
        drawInCorner(painter, {msgIntro, titleSize, colors::white, labelRectIntro, initLabelIntro});
    } else if (labelMission) {
        drawInCorner(painter,
                     {msgMission, resultSize, colorMission, labelRectMission, initLabelMission});
    } else {
        // This comes before the return, so a warning appears even during an instruction or with
        // the interface hidden.
        if (labelLimit) drawWarning(painter);
        if (isInstruction || !Config::showGUI) return;
        if (labelTopLeft) drawObjective(painter);
        if (Config::MissionStep == Config::mstepInGame) drawScorePanel(painter);
    }
}

void Write::drawInCorner(Painter& painter, const CornerText& corner) {
    Style style = rightHandStyle("GameLabelTopLeft", corner.size);
    style.text.color = corner.color;
    // Red is too dark to stand out from the usual outline.
    if (corner.color == colorRouge) style.text.outline.color = colors::white;
    // Text changed without clearing this flag would be drawn in the rectangle of the old text.
    if (!corner.laidOut) {
        corner.area = atRightEdge(down(12), style.measure(corner.text) + Vec2(0, across(4)));
        corner.laidOut = true;
    }
    painter.label(corner.area, corner.text, style);
}

void Write::drawWarning(Painter& painter) const {
    Style& style = Config::guiskin->style("GameLabelLimit");
    style.text.size = fontSize(warningSize);
    painter.label({0, 0.15f * screenHeight(), screenWidth(), across(50)}, msgLimit, style);
}

void Write::drawObjective(Painter& painter) {
    drawInCorner(painter,
                 {msgTopLeft, objectiveSize, colorTopLeft, labelRectTopLeft, initLabelTopLeft});
    if (!hasRadar || !radarTarget) return;

    // The arrow overlaps the text's area by a tenth of its width: at 100 pixels wide it starts 90
    // to the left and reaches 10 in.
    radarRectTopLeft.x = labelRectTopLeft.x - 0.9f * radarRectTopLeft.width;
    const Painter::Scope turned =
        painter.rotated(myParam2Point.angleXZ, radarRectTopLeft.origin() + radarCenter);
    painter.picture(radarRectTopLeft, RadarTexture);
}

void Write::drawScorePanel(Painter& painter) {
    const auto [first, second] = currentScoreLines(isFin);
    if (first.text.empty()) return;

    // The two lines need styles of different names: with a shared one, the second call would
    // resize the first line too.
    const Style& firstStyle = rightHandStyle("GameLabelLeft", firstScoreSize);
    const Style& secondStyle = rightHandStyle("GameLabelLeft2", secondScoreSize);
    const Vec2 firstSize = firstStyle.measure(first.text);
    const Vec2 secondSize = secondStyle.measure(second.text);
    // Both lines get the size of the wider one, height included, so that they share a left edge.
    const Vec2 size = secondSize.x > firstSize.x ? secondSize : firstSize;
    labelRectLeft =
        atRightEdge(labelRectTopLeft.farCorner().y + down(6), size + Vec2(0, across(6)));
    drawLine(painter, labelRectLeft, first, firstStyle);
    if (second.text.empty()) return;

    labelRectLeft.y += labelRectLeft.height + across(1);
    drawLine(painter, labelRectLeft, second, secondStyle);
}

}  // namespace game
