/*
 * Builds the pause box: control and quality settings on the left, the ways out of the pause on the
 * right. Every click goes to PauseGui, which also receives the widgets it has to change or switch.
 * Several of these share one place on the screen, so what the player sees depends on which of them
 * PauseGui leaves active.
 */
#include "content/screens/dialogs/panels.h"
#include "game/menus/dialogs/pause_gui.h"

namespace content {
namespace {

constexpr float columnWidth = 196;
constexpr float settingsWidth = 276;
constexpr float edge = 20;

Layout wayOut(int row) {
    // Rows 0 to 3 start at 44, 114, 184 and 254. The last ends at 312 in a box 336 high, so a
    // fifth row would not fit.
    return {Align::topRight, {-edge, 44 + 70.0f * row}, {columnWidth, 58}};
}

void addWaysOut(Object& box, PauseGui& pause) {
    // Shared by the respawn button of free flight and the give up button of a mission. A change to
    // onClick_Retry therefore reaches both.
    const Handler retry = Handler::of("onClick_Retry", pause, &PauseGui::onClick_Retry);
    addButton(box, wayOut(0),
              {Handler::of("onClick_Resume", pause, &PauseGui::onClick_Resume), "play", "resume",
               Tone::green});

    // Free flight shows the first two, and a mission the next two in their places.
    pause.buttonRespawn = addButton(box, wayOut(1), {retry, "retry", "respawn"});
    pause.buttonGarage = addButton(
        box, wayOut(2),
        {Handler::of("onClick_Garage", pause, &PauseGui::onClick_Garage), "garage", "garage"});
    pause.buttonRetryMission =
        addButton(box, wayOut(1),
                  {Handler::of("onClick_RetryMission", pause, &PauseGui::onClick_RetryMission),
                   "retry", "retry_mission"});
    pause.buttonAbortMission = addButton(box, wayOut(2), {retry, "cross", "give_up", Tone::red});

    addButton(box, wayOut(3),
              {Handler::of("onClick_Home", pause, &PauseGui::onClick_Home), "home", "main_menu"});
}

PictureWidget& addControlMode(Object& well, int column, Handler handler) {
    // Columns 0, 1 and 2 lie at -86, 0 and 86 from the middle. With 80 wide buttons that leaves
    // gaps of 6 and fills 252, the width of the well less 24.
    const Layout place{Align::top, {86.0f * (column - 1), 40}, {80, 72}};
    // Button and picture sit on one object, and the picture is what the caller gets. It starts
    // empty, to be filled from the pictures PauseGui is given.
    return addWidget<ButtonWidget>(well, "Mode", place, std::move(handler))
        .object()
        .add<PictureWidget>(PictureDefinition{});
}

void loadControlPictures(PauseGui& pause) {
    const auto mode = [](const std::string& name) { return Picture::load("img/modes/" + name); };
    // In each pair the field ending in 1 holds the picture for a chosen mode, and the one ending
    // in 2 the picture for a mode not chosen.
    pause.ctrlEZ1 = mode("sticks_on");
    pause.ctrlEZ2 = mode("sticks_off");
    pause.ctrlHARD1 = mode("swapped_on");
    pause.ctrlHARD2 = mode("swapped_off");
    pause.ctrlGYRO1 = mode("tilt_on");
    pause.ctrlGYRO2 = mode("tilt_off");
}

TextWidget& addSettingName(Object& well) {
    return addText(well, {Align::top, {0, 8}, {settingsWidth - 24, 26}}, look::outlined(17));
}

void addControlChoice(Object& box, PauseGui& pause) {
    Object& well = addWell(box, {Align::topLeft, {edge, 44}, {settingsWidth, 168}});
    pause.textControl = addSettingName(well);
    loadControlPictures(pause);
    pause.imgCtrlButton = addControlMode(
        well, 0, Handler::of("onClick_ControlEZ", pause, &PauseGui::onClick_ControlEZ));
    pause.imgCtrlWheel = addControlMode(
        well, 1, Handler::of("onClick_ControlHARD", pause, &PauseGui::onClick_ControlHARD));
    pause.imgCtrlGyro = addControlMode(
        well, 2, Handler::of("onClick_ControlGYRO", pause, &PauseGui::onClick_ControlGYRO));
    // The same object as `imgCtrlGyro`, kept as well so that the whole button can be switched, not
    // just its picture.
    pause.buttonGyro = pause.imgCtrlGyro->object();

    // The reset button and the note about lessons both take this place, so they are meant to be
    // shown in turn.
    const Layout below{Align::bottom, {0, -7}, {settingsWidth - 24, 42}};
    pause.buttonResetGyro =
        addButton(well, below,
                  {Handler::of("onClick_ResetGyro", pause, &PauseGui::onClick_ResetGyro), "level",
                   "reset_tilt"});
    pause.tutorialGyro =
        addLabel(well, "tilt_after_lessons", below, look::paragraph(14, palette::yellow)).object();
}

void addQualityChoice(Object& box, PauseGui& pause) {
    Object& well = addWell(box, {Align::topLeft, {edge, 222}, {settingsWidth, 88}});
    pause.textQuality = addSettingName(well);
    const auto bar = [](const std::string& name) {
        // Sliced at the left and right only, so the rounded ends keep their shape while the middle
        // stretches to the length of the bar.
        return Picture::load("img/panels/slider_" + name).sliced(Margins::sides(7, 0));
    };
    pause.sliderQuality = addWidget<Slider>(
        well, "Quality", {Align::bottom, {0, -12}, {settingsWidth - 40, 36}},
        {.handler = Handler::of("onClick_Quality", pause, &PauseGui::onClick_Quality),
         .track = bar("track"),
         .fill = bar("fill"),
         .knob = Picture::load("img/panels/slider_knob"),
         .trackHeight = 14});
}

}  // namespace

Object& addPausePanel(Object& canvas, PauseGui& pause) {
    Object& box = addBox(canvas, "PauseUI", {Align::centre, {0, 20}, {526, 336}});
    addHeading(box, "paused");
    addControlChoice(box, pause);
    addQualityChoice(box, pause);
    addWaysOut(box, pause);
    return box;
}

}  // namespace content
