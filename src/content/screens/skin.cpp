/*
 * Defines the named styles for drawing in immediate mode and registers them as one resource. Two
 * helpers give the two looks, outlined text over the view and condensed text on instruments, and
 * the table assigns them to names.
 */
#include "content/screens/skin.h"

#include "content/screens/look.h"
#include "engine/scene/resources.h"
#include "engine/ui/skin.h"

namespace content {
namespace {

// Those who draw with the named styles size them for the screen.
constexpr float defaultSize = 14;

Style overTheView(Align align, Color color = colors::white) {
    return {look::outlined(defaultSize, align, color)};
}

// Condensed, so that "200 km/h" fits its board and two digits fit a map's marker.
Style onAnInstrument(Align align, Color color = colors::white) {
    // Written out in full and not taken from look::outlined(), so a change to the outlined look
    // does not reach the instruments.
    return {{.size = defaultSize, .color = color, .align = align, .narrowing = 0.86f}};
}

// The names are keys and have to match those the drawing code asks for. They do not tell the
// alignment: "GameLabelTopLeft" and "GameLabelLeft" are both aligned right.
Skin mainSkin() {
    return {.label = overTheView(Align::left),
            .button = {.text = look::outlined(defaultSize), .background = look::button()},
            .styles = {
                {"GameLabelTopLeft", overTheView(Align::right)},
                {"GameLabelLeft", overTheView(Align::right)},
                {"GameLabelLeft2", overTheView(Align::right)},
                {"GameLabelLimit", overTheView(Align::centre, palette::yellow)},
                {"GameLabelMission", onAnInstrument(Align::centre)},
                {"GameLabelSpeed", onAnInstrument(Align::left)},
                {"GameLabelDist", onAnInstrument(Align::left)},
                {"GameLabelSpeed2", onAnInstrument(Align::centre)},
                {"GaugeUnit", onAnInstrument(Align::centre, palette::dialMarks)},
                {"PauseBT", {.background = Picture::load("img/controls/pause")}},
                {"CreditTitre", overTheView(Align::centre, palette::yellow)},
                {"CreditText", overTheView(Align::bottom)},
            }};
}

}  // namespace

void registerSkin() {
    // The function is handed over uncalled, so the pictures are not loaded by registering.
    resources().add<Skin>("MainGui", [] { return std::make_shared<Skin>(mainSkin()); });
}

}  // namespace content
