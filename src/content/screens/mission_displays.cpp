#include "content/screens/mission_displays.h"

#include "content/screens/look.h"
#include "content/sounds/sounds.h"
#include "game/interface/localisation/localised_widgets.h"
#include "game/interface/radar/blip_controller.h"
#include "game/interface/radar/player_radar.h"
#include "game/interface/radar/radar_controller.h"

namespace content {
namespace {

// The radar's canvas measures in the disc's units, of which the screen is 23 high.
constexpr Vec2 radarScreen{38.3f, 23};
constexpr Layout dishLayout{Align::topRight, {-0.5f, 5.7f}, {5.8f, 5.8f}};
// Small next to the arrow at the middle, so that on the radar search a robber some 130 m off lies
// clear of it.
constexpr Layout blipLayout{.size = {0.6f, 0.6f}};
// The marker over what a mission follows lies behind every panel, such as the instructions.
constexpr int behindThePanels = Canvas::Definition{}.depth + 1;

Template blip(const std::string& shape) {
    return {"Blip", [shape](Object& root) {
                root.add<Panel>(blipLayout);
                root.add<PictureWidget>({Picture::load("img/radar/blip_" + shape)});
                root.add<BlipController>();
            }};
}

void addSweep(Object& dish, float range) {
    RadarController& radar = dish.add<RadarController>();
    radar.Beam =
        addWidget<PictureWidget>(dish, "Beam", Layout::filling(), {Picture::load("img/radar/beam")})
            .object();
    radar.blipTemplates = {blip("dot"), blip("diamond"), blip("x"), blip("square"),
                           blip("triangle")};
    radar.RadarRange = range;
    radar.DefaultBlipColor = palette::yellow;
    radar.FixedRadarRotation = false;  // ahead is up, as in the view
    radar.copterradar = true;
}

void addBeeper(Object& dish, Object& target) {
    playerRadar& beeper = dish.add<playerRadar>();
    beeper.car = target;
    beeper.maxblip = 1.5f;
    beeper.blipsound = sounds::radarBeep();
    beeper.sfx = dish.add<SoundSource>();
}

constexpr Layout captionBelow{Align::bottom, {0, 24}, {160, 22}};
constexpr Layout captionAbove{Align::top, {0, -24}, {160, 22}};
// The part of the screen's height, from its bottom, below which a caption under the brackets would
// run under the instruments.
constexpr float lowOnTheScreen = 0.37f;

// The target of a chase often drives low on the screen, ahead of the helicopter and below it. There
// the captions go over the brackets, so that "Capturing!" and the distance stay in sight.
class CaptionsClearOfTheInstruments : public Component {
public:
    std::vector<Ref<Panel>> captions;

    void onFrame() override {
        const Vec2 canvas = object().parent()->get<Canvas>()->size();
        const float fromBottom = object().localPosition().y / canvas.y + 0.5f;
        for (const Ref<Panel>& caption : captions)
            caption->layout = fromBottom < lowOnTheScreen ? captionAbove : captionBelow;
    }
};

TextWidget& addCaption(Object& brackets, std::string name, Color color) {
    TextWidget& caption =
        addWidget<TextWidget>(brackets, std::move(name), captionBelow,
                              {.style = look::outlined(15, Align::centre, color)});
    brackets.get<CaptionsClearOfTheInstruments>()->captions.push_back(
        caption.object().get<Panel>());
    return caption;
}

}  // namespace

Object& addRadar(Object& mission, Object& target, float range) {
    if (!target.get<TrackedObject>()) target.add<TrackedObject>();
    Object& radar = mission.addChild("Radar");
    radar.add<Canvas>({.virtualScreen = radarScreen});
    Object& dish = addPanel(radar, "Dish", dishLayout);
    dish.add<PictureWidget>({Picture::load("img/radar/dish")});
    addSweep(dish, range);
    addBeeper(dish, target);
    return radar;
}

TargetMarker addTargetMarker(Object& mission) {
    Object& canvas = mission.addChild("TargetMarker");
    Object& brackets = addPanel(canvas, "Brackets", {.size = {60, 60}});
    brackets.add<PictureWidget>({Picture::load("img/target_marker")});
    brackets.add<CaptionsClearOfTheInstruments>();

    captureTargeto& capture = canvas.add<captureTargeto>();
    capture.CanvasRect = canvas.add<Canvas>({.depth = behindThePanels});
    capture.UI_Element = brackets;

    Object& capturing = addCaption(brackets, "Capturing", palette::yellow).object();
    capturing.add<setLanguageString>("capturing");
    capturing.setActive(false);
    return {capture, brackets, addCaption(brackets, "Distance", colors::white), capturing};
}

}  // namespace content
