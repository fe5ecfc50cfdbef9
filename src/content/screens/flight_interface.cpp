/*
 * Builds what lies over the flight view: the instruction panel, the controls with their gauges and
 * map, and the toast. The three public functions each make their own root objects and can be read
 * apart. Pictures and sounds are loaded here and handed to the game components, which do the
 * drawing and the input themselves. The text layer is split in two: its widgets lie on a canvas of
 * their own, while the Write component that drives them sits on the main camera.
 */
#include "content/screens/flight_interface.h"

#include "content/screens/look.h"
#include "content/screens/reading_order.h"
#include "content/sounds/sounds.h"
#include "engine/audio/sound_source.h"
#include "engine/ui/widgets/canvas.h"
#include "game/helicopter/controls/gui_button.h"
#include "game/helicopter/controls/gui_pad.h"
#include "game/interface/gauges/round_gauges.h"
#include "game/interface/gauges/tool_board.h"
#include "game/interface/manage_gui.h"
#include "game/interface/map/map_gui.h"
#include "game/interface/texts/toast.h"
#include "game/interface/texts/write.h"

namespace content {
namespace {

// Clear of the information board, and above the warning line.
constexpr Layout instructionLayout{Align::top, {0, 6}, {520, 70}};
// Measured from the bottom edge, so the negative offset lifts the toast 120 above it.
constexpr Layout toastLayout{Align::bottom, {0, -120}, {460, 56}};
constexpr int toastDepth = -1;

// On a small screen the second button would lie on the gauges. It is lifted clear of them by this
// part of the screen's height.
constexpr float secondButtonLift = 0.17f;

// As the control layout tints the right stick.
constexpr Color padTint = ScreenPicture::plainTint.withAlpha(100.0f / 255);
constexpr int knobDepth = 9;

Picture control(const std::string& name) {
    return Picture::load("img/controls/" + name);
}

Picture gauge(const std::string& name) {
    return Picture::load("img/gauges/" + name);
}

TextWidget& addMessage(Object& panel, Margins margins, Align align) {
    TextStyle style = look::outlined(17, align);
    style.wrap = true;
    // The text wraps within the margins and may also be fitted to the space, so a long message has
    // two ways to stay inside its panel.
    return addWidget<TextWidget>(panel, "Text", Layout::filling(margins),
                                 {.style = style, .bestFit = true});
}

Object& addFramedPanel(Object& canvas, const Layout& layout) {
    return addWidget<PictureWidget>(canvas, "Panel", layout, {look::panel()}).object();
}

void addStick(Object& controls, std::string name, Picture picture) {
    Object& stick = controls.addChild(std::move(name));
    stick.add<ScreenPicture>({.picture = std::move(picture), .tint = padTint});
    // The knob is a child, so it can move while the pad's picture stays put. It has a depth of its
    // own and, unlike the pad, no tint from here.
    stick.addChild("MobilePad")
        .add<ScreenPicture>({.picture = control("knob"), .depth = knobDepth});
    // Added last, when the pad's picture and its knob are already in place.
    stick.add<GuiPadXY>();
}

void addLookArea(Object& controls) {
    Object& area = controls.addChild("CenterPad");
    // Given no picture, unlike the sticks: this area is there to be touched, not seen.
    area.add<ScreenPicture>();
    area.add<GuiPad>();
}

void addSecondButton(Object& controls) {
    Object& button = controls.addChild("SecondButton", {.position = {0, secondButtonLift, 0}});
    button.add<ScreenPicture>({.picture = Picture::load("img/rocket0")});
    button.add<GuiButton>();
}

void addMap(Object& controls, const FlightInterfaceDefinition& definition) {
    Object& button = controls.addChild("MapButton");
    button.add<GuiButtonRect>();
    // On the same object as the map, and added before it.
    button.add<SoundSource>({.clip = sounds::whoosh()});
    MapGui& map = button.add<MapGui>();
    map.mapN = definition.map;
    // May be empty, in a flight without a garage button. Where there is one, it has to exist
    // before the controls are made, as the reference is copied here.
    map.garageButton = definition.garageButton;
    map.txtMap = definition.mapPicture;
    // Sliced 8 in from every side, so the corners of the frame keep their size however large the
    // map is drawn.
    map.txtFrame = Picture::load("img/map/frame").sliced(Margins::all(8));
    map.txtPlayer = Picture::load("img/map/player");
    map.txtLevel = Picture::load("img/map/pad");
    map.txtStarOn = look::starOn();
    map.txtStarOff = look::starOff();
}

void addRoundGauges(Object& instruments) {
    // The gauges are components of one shared object, not children with places of their own. Their
    // pictures are all that is set here.
    instruments.add<ToolBottom>().board = gauge("board");

    ToolSpeed& speed = instruments.add<ToolSpeed>();
    speed.tacho_texture = gauge("tachometer");
    speed.needleTexture = gauge("speed_needle");

    ToolHorizontal& horizon = instruments.add<ToolHorizontal>();
    horizon.bgImage = gauge("horizon_bezel");
    horizon.fgImage = gauge("horizon_strip");

    ToolAltitude& altitude = instruments.add<ToolAltitude>();
    altitude.altimeter = gauge("altimeter");
    altitude.smallneedletexture = gauge("height_needle");
}

ToolBoard& addInformationBoard(Object& instruments) {
    // Sits on the same object as the round gauges. The reference goes back through
    // addFlightControls to its caller.
    ToolBoard& board = instruments.add<ToolBoard>();
    board.SpeedTxt = gauge("speed_board");
    board.DistTxt = gauge("height_board");
    board.JaugeWater = gauge("fuel_frame");
    board.JaugeFill = gauge("fuel_fill");
    return board;
}

}  // namespace

void addTextLayer(Object& mainCamera) {
    Object& canvas = createObject("InstructionCanvas");
    canvas.add<Canvas>();
    Object& panel = addFramedPanel(canvas, instructionLayout);
    panel.add<FollowsReadingOrder>();
    addWidget<PictureWidget>(panel, "Instructor", {Align::left, {9, -1}, {52, 52}},
                             {Picture::load("img/panels/instructor")});

    Write& write = mainCamera.add<Write>();
    // Write gets the canvas as well as the text, so it can handle the whole panel and not only the
    // words.
    write.InstructionCanvas = canvas;
    // The left margin of 70 keeps the words off the instructor, whose picture ends at 9 + 52 = 61.
    write.InstructionText = addMessage(panel, {70, 8, 14, 10}, Align::left);
    // The clip loops, so the typing goes on for as long as a text needs and has to be stopped when
    // the text is done.
    write.audioTypeWriter = canvas.add<SoundSource>({.clip = sounds::typing(), .loop = true});
}

ToolBoard& addFlightControls(const FlightInterfaceDefinition& definition) {
    Object& controls = createObject("AllControls");
    addStick(controls, "LeftPad", control("left_pad"));
    addStick(controls, "RightPad", control("right_pad"));
    addLookArea(controls);
    addSecondButton(controls);
    addMap(controls, definition);

    Object& instruments = controls.addChild("Instruments");
    addRoundGauges(instruments);
    ToolBoard& board = addInformationBoard(instruments);
    // A root object of its own, made once all the controls exist.
    createObject("GuiControl").add<ManageGUI>();
    return board;
}

void addToast() {
    Object& toast = createObject("Toast");
    toast.add<Canvas>({.depth = toastDepth});
    addMessage(addFramedPanel(toast, toastLayout), {16, 8, 16, 10}, Align::centre);
    // Comes last, when the panel and its text are already below the object. Unlike Write, it is
    // handed no widgets here.
    toast.add<Toast>();
}

}  // namespace content
