/*
 * Builds the pause, win, loss and briefing dialogs and the ways to the garage, and joins them to
 * the mission manager. Each dialog has a box under the root, which holds its logic and sounds, and
 * a panel on one shared canvas, which holds what is seen. ManageDialog keeps the canvas and
 * panels. addDialogs must run before storeRecordsOnDialogs, which finds the canvas through the
 * pause box.
 */
#include "content/screens/dialogs.h"

#include "content/screens/dialogs/panels.h"
#include "content/screens/house_adverts.h"
#include "content/sounds/sounds.h"
#include "engine/audio/sound_source.h"
#include "game/core/flow/manage_mission.h"
#include "game/interface/gauges/tool_board.h"
#include "game/menus/dialogs/advert_place.h"
#include "game/menus/dialogs/loading_mission_gui.h"
#include "game/menus/dialogs/lost_gui.h"
#include "game/menus/dialogs/manage_dialog.h"
#include "game/menus/dialogs/pause_gui.h"
#include "game/menus/dialogs/win_gui.h"
#include "game/menus/display/ui_active.h"

namespace content {
namespace {

// Keeps another object hidden for as long as its own is active.
class Displaces : public Component {
public:
    explicit Displaces(Object& other) : other_(other) {}

    void onEnable() override { other_->setActive(false); }
    void onDisable() override {
        // When a scene is taken down the other object may go first, so the reference is tested
        // before use.
        if (other_) other_->setActive(true);
    }

private:
    Ref<Object> other_;
};

// The veil clears toward the top, where the text layer writes the result.
Object& addVeiledCanvas(Object& dialogs) {
    Object& canvas = dialogs.addChild("Canvas");
    canvas.add<Canvas>();
    // A plain gradient, which needs no more pixels however far it is stretched.
    const Picture veil = Picture::load("img/panels/veil").texture(2);
    // The veil also catches touches, so they do not reach the controls behind an open dialog.
    addWidget<PictureWidget>(canvas, "Veil", Layout::filling(),
                             {.picture = veil, .blocksPointer = true});
    return canvas;
}

WinGui& addWinBox(Object& dialogs) {
    Object& box = dialogs.addChild("WinBox");
    WinGui& win = box.add<WinGui>();
    // The box has two sound sources, so each is kept in a field of its own. The box for a loss has
    // just one and needs no field.
    win.audioWin = box.add<SoundSource>({.clip = sounds::win()});
    win.audioStar = box.add<SoundSource>({.clip = sounds::ratingStar()});
    return win;
}

LostGui& addLostBox(Object& dialogs) {
    Object& box = dialogs.addChild("LostBox");
    box.add<SoundSource>({.clip = sounds::loss()});
    return box.add<LostGui>();
}

// Needs missions.pause to be set, since the garage button is given the pause box.
Object& addWaysToGarage(ManageMission& missions) {
    Object& canvas = createObject("GarageCanvas");
    canvas.add<Canvas>();
    missions.garageButton = addGarageButton(canvas, *missions.pause);
    missions.garageMessage = addGarageInvitation(canvas, missions);
    missions.garageMessage->setActive(false);
    return canvas;
}

}  // namespace

void addDialogs(ManageMission& missions) {
    Object& root = createObject("Dialogs");
    ManageDialog& dialogs = root.add<ManageDialog>();
    Object& canvas = addVeiledCanvas(root);
    PauseGui& pause = root.addChild("PauseBox").add<PauseGui>();
    WinGui& win = addWinBox(root);
    LostGui& lost = addLostBox(root);
    auto& briefing = root.addChild("LoadingMissionBox").add<LoadingMissionGui>();

    dialogs.Canvas = canvas;
    dialogs.PauseUI = addPausePanel(canvas, pause);
    dialogs.WinUI = addWinPanel(canvas, win, missions);
    dialogs.LostUI = addLossPanel(canvas, lost, missions);
    dialogs.LoadingMission = addBriefingPanel(canvas, briefing, missions);
    // Follows the assignments above, so that the canvas and all panels are known when it runs.
    dialogs.showPause(false);

    Object& advert = createAdvertPlace("XPZAdvertWinLost");
    // The three dialogs share one advert object. The briefing has none, so its panel is also left
    // out of the loop below.
    pause.XPZi6 = win.XPZi6 = lost.XPZi6 = advert;
    for (const auto& panel : {dialogs.PauseUI, dialogs.WinUI, dialogs.LostUI})
        panel->add<ClearOfAdvert>(advert);

    // Must stay ahead of the next line, where addWaysToGarage follows this reference.
    missions.pause = pause;
    // The garage's canvas is hidden while the dialogs' canvas is active and returns when that
    // closes. The invitation on it was switched off by itself, so it does not reappear with the
    // button.
    canvas.add<Displaces>(addWaysToGarage(missions));
}

void storeRecordsOnDialogs(const ManageMission& missions, ToolBoard& board) {
    // The way leads from the pause box up to the ManageDialog on the root, and from there to its
    // canvas, so the pause box must stay below that root.
    Object& canvas = *missions.pause->object().findAbove<ManageDialog>()->Canvas;
    canvas.add<UIActive>().myTool = board;
}

}  // namespace content
