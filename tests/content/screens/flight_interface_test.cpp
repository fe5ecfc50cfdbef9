/*
 * Drives the flight interface without flying: tests set fields of the helicopter, the mission and
 * Config, run some frames and read back the texts, rectangles and stored preferences. The fixture
 * puts the shared Config into a known state before each test, and the helicopter's own behaviour
 * is switched off, so values stay as a test sets them. The layers are built on demand, which lets
 * a test choose the layout or scale first.
 */
#include "content/screens/flight_interface.h"

#include "content/screens/skin.h"
#include "engine/audio/sound_source.h"
#include "engine/scene/resources.h"
#include "engine/storage/preferences.h"
#include "engine/ui/interface.h"
#include "engine/ui/skin.h"
#include "game/core/flow/manage_mission.h"
#include "game/core/pads/start_mission.h"
#include "game/core/startup/screen_scale.h"
#include "game/core/state/config.h"
#include "game/helicopter/flight/helicopter_controller.h"
#include "game/interface/localisation/zq_localization.h"
#include "game/interface/manage_gui.h"
#include "game/interface/map/map_gui.h"
#include "game/interface/texts/toast.h"
#include "game/interface/texts/write.h"
#include "tests/support/engine_test.h"

namespace content {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

// Only the fields of a component, for the interface to read.
template <class T>
struct Dormant : T {
    // Replaces the component's own onCreate, which therefore does not run, and disables it from
    // the start.
    void onCreate() override { this->setEnabled(false); }
};

// The texts are those of the interface as last run, so a change shows only after a frame.
std::vector<std::string> shown() {
    return userInterface().texts();
}

// The screen is 1280 by 720.
class FlightInterfaceTest : public EngineTest {
protected:
    FlightInterfaceTest() {
        registerSkin();
        // The skin can be found only once registerSkin has run.
        Config::guiskin = resources().find<Skin>("MainGui");
        Config::Step = Config::stepInGame;
        Config::showGUI = true;
        // Config is shared by all the tests, so this pointer is good only for as long as the
        // fixture lives.
        Config::currentMISSION = &mission;
        measureScreen(device().screenSize(), 0);
        createObject("Texts").add<ZQLocalization>();
    }

    Write& addWrite() {
        world().build([] { addTextLayer(createObject("Main Camera")); });
        return *findOn<Write>("Main Camera");
    }

    ManageGUI& addControls() {
        world().build([] { addFlightControls({}); });
        return *findOn<ManageGUI>("GuiControl");
    }

    OneMission mission;
    HelicopterController& helicopter = createObject("Player").add<Dormant<HelicopterController>>();
};

TEST_F(FlightInterfaceTest, AnInstructionIsTypedAfterItsDelayAndClosesOnTime) {
    Write& write = addWrite();
    write.ecrireTopLeft("Objective", Write::inWhite, false);
    // The 2 s count from the call and include the 0.5 s delay: the text still stands after 1.9 s
    // and is gone after 2.1 s, when the objective beneath it returns.
    write.InstructionMsg("Été chaud", 2, 0.5f);

    run(0.5f);
    EXPECT_THAT(shown(), IsEmpty());
    run(0.2f);
    // Three letters but five bytes in UTF-8, so the typing must advance by whole characters.
    EXPECT_THAT(shown(), ElementsAre("Été"));
    EXPECT_TRUE(write.audioTypeWriter->isPlaying());
    // The pause covers the instruction without ending it, and the typing goes on afterwards.
    write.ecrirePause();
    runFrames(1);
    EXPECT_THAT(shown(), ElementsAre("Pause"));
    write.clearPause();
    run(1.2f);
    EXPECT_THAT(shown(), ElementsAre("Été chaud"));
    EXPECT_FALSE(write.audioTypeWriter->isPlaying());
    run(0.2f);
    EXPECT_THAT(shown(), ElementsAre("Objective"));
}

TEST_F(FlightInterfaceTest, PauseHidesTheResultWhichHidesTheRest) {
    Write& write = addWrite();
    // Applies one change, runs a frame and returns the texts. The changes add up, so the order of
    // the expectations below matters.
    const auto after = [&](auto change) {
        change();
        runFrames(1);
        return shown();
    };
    mission.Type = Config::typeWreck;
    Config::MissionStep = Config::mstepInGame;
    Config::nbMission = 8;
    write.ecrireLimit(true, "Warning");
    write.hasFailedExplication = true;
    write.failedExplication = "Wet";

    EXPECT_THAT(after([&] { write.ecrireTopLeft("Go", Write::inGreen, false); }),
                ElementsAre("Warning", "Go", "Stars collected: 0 / 2"));
    EXPECT_THAT(after([&] { write.InstructionBegin(); }), ElementsAre("Warning"));
    // The result hides even the warning, and the explanation set above appears only now, as its
    // second line.
    EXPECT_THAT(after([&] { write.ecrireMission("Lost", Write::inRed); }),
                ElementsAre("Lost\nWet"));
    EXPECT_THAT(after([&] { write.ecrirePause(); }), ElementsAre("Pause : Mission 8"));
    write.clearPause();
    // Clear removes the result, the warning and the objective, but the star count belongs to the
    // mission and stays.
    EXPECT_THAT(after([&] { write.Clear(); }), ElementsAre("Stars collected: 0 / 2"));
}

TEST_F(FlightInterfaceTest, ARaceWarnsOfTheWrongWayAndForgivesFaster) {
    mission.Type = Config::typeRace;
    // The helicopter faces +z at first, so a beacon at z = -100 lies right behind it.
    createObject("Beacon", {.position = {0, 0, -100}});
    Write& write = addWrite();
    write.ecrireTopLeft("", Write::inWhite, true);

    run(1.9f);
    EXPECT_THAT(shown(), IsEmpty());
    run(0.2f);
    // Now it faces the beacon. It took about 2 s to earn the warning, which still stands after
    // 1.25 s and is gone after 1.4 s.
    helicopter.object().setAngles({0, 180, 0});
    run(1.25f);
    EXPECT_THAT(shown(), ElementsAre("!! Wrong way !!"));
    run(0.15f);
    EXPECT_THAT(shown(), IsEmpty());
}

TEST_F(FlightInterfaceTest, TheLeftHandLayoutIsMirroredAndClearOfTheGauges) {
    // Must be set before the controls are built.
    Config::leftHand = true;
    const ManageGUI& gui = addControls();
    const Rect left = gui.guiLeftPad->screenRect();
    const Rect button = gui.guiBreak->screenRect();

    // Lengths are multiplied by 1.6 on this screen, so the margin of 32 is 51.2 pixels. The left
    // pad ends that far from the right edge, and the button that far to the left of the pad.
    EXPECT_NEAR(left.height, 1.6 * 203 * 1.27, 0.01);
    EXPECT_NEAR(left.farCorner().x, 1280 - 1.6 * 32, 0.01);
    EXPECT_NEAR(gui.guiRightPad->screenRect().x, 1.6 * 32, 0.01);
    EXPECT_NEAR(button.farCorner().x, left.x - 1.6 * 32, 0.01);
    EXPECT_GT(button.y, gui.posYTool + gui.size_ToolX);
}

TEST_F(FlightInterfaceTest, ATabletLimitsTheControlsToAThumbsReach) {
    // Measures the screen again before the controls are built. The pads' scale halves from 1.6 to
    // 0.8, while padY_8 keeps the full 1.6.
    measureScreen(device().screenSize(), 82);
    const ManageGUI& gui = addControls();
    EXPECT_FLOAT_EQ(gui.size_Pad, 0.8f * 140);
    EXPECT_FLOAT_EQ(gui.pad_32, 0.8f * 32);
    EXPECT_FLOAT_EQ(gui.padY_8, 1.6f * 8);
}

TEST_F(FlightInterfaceTest, TheSecondButtonShowsTheMissionsEquipment) {
    ManageGUI& gui = addControls();
    for (const int type : {Config::typeCanadair, Config::typeCheckpoint}) {
        mission.Type = type;
        // The picture does not follow the mission's type by itself here: the refresh comes after
        // each change.
        gui.RefreshSecondBTTexture(true);
        EXPECT_EQ(gui.guiBreak->picture, Picture::load("img/bucket1"));
    }
}

TEST_F(FlightInterfaceTest, ThePauseButtonShowsOnlyInThePhasesThatCanPauseOrResume) {
    addControls();
    std::vector<int> phasesWithButton;
    // The shared Config::Step is itself the counter, so the interface sees each phase in turn.
    for (Config::Step = 0; Config::Step <= Config::stepRefuel; ++Config::Step) {
        runFrames(1);
        if (userInterface().findButton("askForPause")) phasesWithButton.push_back(Config::Step);
    }
    EXPECT_THAT(phasesWithButton, ElementsAre(0, 1, 3, 5));
}

TEST_F(FlightInterfaceTest, TheGaugesReadTheHelicopter) {
    addControls();
    struct Case {
        float speed, groundDistance;
        std::vector<std::string> texts;
    };
    // Speeds read four times SpeedTotal: 2 gives 8 km/h. Heights read 1.9 less than GroundDistance
    // at 151.9, and 1 gives 0.0 rather than a negative height. Only a distance of 0 reads as on
    // the ground.
    for (const auto& [speed, groundDistance, texts] :
         {Case{0, 0, {"0 km/h", "On ground", "km/h", "00", "m", "GRD"}},
          Case{2, 1, {"8 km/h", "0.0 m", "km/h", "08", "m", "000"}},
          Case{40, 151.9f, {"160 km/h", "150.0 m", "km/h", "160", "m", "150"}}}) {
        helicopter.SpeedTotal = speed;
        helicopter.GroundDistance = groundDistance;
        runFrames(1);
        EXPECT_EQ(shown(), texts);
    }
}

TEST_F(FlightInterfaceTest, FreeFlightRecordsAreStoredOnPauseAndWhenTheSceneEnds) {
    preferences().setNumber("distancekm", 5);
    addControls();
    helicopter.SpeedTotal = 20;
    run(1);
    app.setPaused(true);
    // One second at 20 adds 0.06 to the 5 stored beforehand, and pausing is enough to store it.
    EXPECT_NEAR(preferences().number("distancekm"), 5.06, 0.001);

    app.setPaused(false);
    helicopter.SpeedTotal = 30;
    runFrames(1);
    // From here a mission runs, so the speed of 40 must not replace the free flight record of 30.
    Config::MissionStep = Config::mstepInGame;
    helicopter.SpeedTotal = 40;
    runFrames(1);
    world().clearScene();
    EXPECT_EQ(preferences().number("maxspeed"), 30);
}

TEST_F(FlightInterfaceTest, TheMapGrowsToShowItsPadsUnlessAMissionRuns) {
    Object& missions = createObject("Missions");
    missions.add<Dormant<ManageMission>>().tabStar = {2};
    missions.addChild("Pad").add<Dormant<StartMission>>().nbMission = 17;
    MapGui& map = *addControls().myMap;

    map.wholemapShow();
    run(0.05f);
    EXPECT_THAT(shown(), Not(Contains("17")));
    run(0.1f);
    EXPECT_THAT(shown(), Contains("17"));
    // Fully grown, the map is a square of the screen's height against its right edge: 1280 - 720 =
    // 560.
    EXPECT_EQ(map.rectMap, (Rect{560, 0, 720, 720}));

    // With isActive off, hiding removes the pads' numbers but leaves Step at wholeMap.
    map.isActive = false;
    map.wholemapHide();
    run(0.2f);
    EXPECT_THAT(shown(), Not(Contains("17")));
    EXPECT_EQ(map.Step, MapGui::wholeMap);
}

TEST_F(FlightInterfaceTest, ASecondToastReplacesTheFirstAndStartsItsTimeAgain) {
    world().build(addToast);
    Config::myToast->showToast("first");
    run(3);
    Config::myToast->showToast("second");
    // This is 6.9 s after the first toast, yet the second still stands. It goes between 3.9 and
    // 4.1 s after its own start.
    run(3.9f);
    EXPECT_THAT(shown(), ElementsAre("second"));
    run(0.2f);
    EXPECT_THAT(shown(), IsEmpty());
}

}  // namespace
}  // namespace content
