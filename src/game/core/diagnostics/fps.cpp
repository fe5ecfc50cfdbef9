/*
 * Counts the frames of each second of game time and gives the count to judge, which switches
 * Config::LOW_FPS once enough seconds have spoken for it. The figures are drawn in debug mode
 * only.
 */
#include "game/core/diagnostics/fps.h"

#include <fmt/core.h>

#include "engine/scene/clock.h"
#include "engine/ui/painter.h"
#include "game/interface/interface_scale.h"

namespace game {
namespace {

constexpr int secondsOfPatience = 3;

}  // namespace

void Fps::beforeFirstFrame() {
    lastTime = gameTime();
}

void Fps::onFrame() {
    if (gameTime() - lastTime < 1) {
        ++currentFPS;
        return;
    }
    judge(currentFPS);
    lastTime = gameTime();
    nbFPS = currentFPS;
    currentFPS = 0;
}

void Fps::judge(int frames) {
    const bool slow = frames < Config::constLowFps1;
    // While forceLOWFPS is set, fast seconds do not speak for a change, so the flag cannot be
    // cleared here.
    const bool speaksForChange = Config::LOW_FPS ? !slow && !Config::forceLOWFPS : slow;
    // A second that speaks against the change leaves the count as it is, so the four need not be
    // consecutive. The fourth makes 4, which exceeds 3, and the flag changes.
    if (!speaksForChange || ++countLowFps <= secondsOfPatience) return;
    countLowFps = 0;
    Config::LOW_FPS = slow;
    // Decided by the last of those seconds alone, and not cleared again here.
    if (frames <= Config::constLowFps2) Config::VERY_LOW_FPS = true;
}

void Fps::onDraw(Painter& painter) {
    if (!Config::DEBUG) return;
    Style style = Config::guiskin->label;
    style.text.size = fontSize(11);
    const Rect lastLine{0, screenHeight() - down(18), screenWidth() - across(6), down(18)};
    style.text.align = Align::right;
    painter.label(lastLine, fmt::format("LowFps : {} - {}", Config::LOW_FPS, nbFPS), style);
    style.text.align = Align::centre;
    painter.label(
        lastLine,
        fmt::format("Mini : {} - Tablette : {} - MiniTablette : {} - DPI : {}", Config::Mini,
                    Config::Tablette, Config::MiniTablette, Config::screenDPI),
        style);
}

}  // namespace game
