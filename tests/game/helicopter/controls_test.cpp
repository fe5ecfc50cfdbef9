/*
 * Feeds keyboard, mouse, touch and tilt input to the helicopter and reads back its four forces,
 * the camera's look, the map's state and the presses of the second button. One fixture serves both
 * input components, with Polling calling them every frame. Input is reported first and takes
 * effect when a frame runs, so the helpers always run frames after reporting. Which input counts
 * depends on Config::Step, the mission step and the pad mode.
 */
#include "engine/input/input.h"
#include "engine/ui/widgets/screen_picture.h"
#include "game/helicopter/controls/input_clavier.h"
#include "game/helicopter/controls/input_tactil.h"
#include "game/interface/map/map_gui.h"
#include "tests/game/helicopter/helicopter_test.h"

namespace game {
namespace {

using enum PointerEvent::Kind;

// Stands in for a mission's script and counts the presses that reach it.
struct Script : Component, SecondButtonReceiver {
    void SecondBT() override { ++presses; }
    int presses = 0;
};

template <class Source>
class ControlsTest : public HelicopterTest {
protected:
    // Starts the input component once before its first frame and then updates it in each one.
    struct Polling : Component {
        void beforeFirstFrame() override { object().template get<Source>()->StartMe(); }
        void onFrame() override { object().template get<Source>()->UpdateMe(); }
    };

    ControlsTest() : HelicopterTest(std::is_same_v<Source, InputTactil>) {
        heli->object().template add<Polling>();
        // Lets StartMe run before a test reports anything.
        runFrames(1);
    }

    void point(PointerEvent::Kind kind, Vec2 position, int finger = 0) {
        input().report({kind, position, finger});
        // A frame after each event keeps a press and its lift from arriving in the same update.
        runFrames(1);
    }

    void expectForces(float altitude, float forward, float strafe, float turn) {
        const std::array forces{heli->forceAltitude, heli->forceForward, heli->forceStrafe,
                                heli->forceRight};
        EXPECT_THAT(forces, testing::Pointwise(testing::FloatNear(1e-3f),
                                               {altitude, forward, strafe, turn}));
    }

    void expectADragToTurnTheView() {
        run(4);
        point(down, {500, 400});
        point(move, {600, 350});
        run(1);
        // The drag of 100 across and -50 along the other axis turns the view by a fifth of a
        // degree per pixel: heading 20, pitch 10.
        EXPECT_THAT(camera->rotateView, isNear({10, 20, 0}));
        point(up, {600, 350});
        run(3);
        EXPECT_EQ(camera->rotateView, Vec3(0));
    }

    void expectTapsToOpenAndCloseTheMap() {
        const Vec2 onButton(1150, 650), elsewhere(900, 50);
        // A tap outside the button closes the whole map but does not open it, hence the first and
        // last rows.
        const std::pair<Vec2, MapGui::State> taps[] = {{elsewhere, MapGui::minimap},
                                                       {onButton, MapGui::wholeMap},
                                                       {onButton, MapGui::minimap},
                                                       {onButton, MapGui::wholeMap},
                                                       {elsewhere, MapGui::minimap}};
        for (const auto& [place, state] : taps) {
            point(down, place);
            point(up, place);
            run(0.3f);
            EXPECT_EQ(playerMove->myMap->Step, state);
        }
    }

    Script& startRocketMission() {
        Config::currentMISSION = &rocketMission;
        Config::MissionStep = Config::mstepInGame;
        Script& script = createObject("Mission").add<Script>();
        playerMove->myDemolitionMain = script;
        return script;
    }

    // Config keeps the address of this, so it lives in the fixture, for as long as frames run.
    const OneMission rocketMission{.Type = Config::typeDemolitionCount};
};

using KeysTest = ControlsTest<InputClavier>;
using TouchTest = ControlsTest<InputTactil>;

TEST_F(KeysTest, TheFirstInputStartsTheGameAndOtherPhasesIgnoreIt) {
    Config::Step = Config::stepInGameButNotReady;
    runFrames(3);
    EXPECT_EQ(Config::Step, Config::stepInGameButNotReady);
    input().holdAxis(Axis::vertical2, 0.4f);
    runFrames(1);
    EXPECT_TRUE(isInGame());
    // The input that starts the game is spent on that and moves nothing until the next frame.
    expectForces(0, 0, 0, 0);

    input().holdAxis(Axis::vertical, 1);
    input().holdAxis(Axis::horizontal, -0.5f);
    input().holdAxis(Axis::horizontal2, 0.7f);
    runFrames(1);
    expectForces(0.4f, 1, 0.7f, -0.5f);

    Config::Step = Config::stepPause;
    input().holdAxis(Axis::vertical, 0);
    runFrames(1);
    // A pause leaves the forces at their last values and ignores the released axis.
    expectForces(0.4f, 1, 0.7f, -0.5f);
}

TEST_F(KeysTest, TheSecondButtonActsOnlyInARunningMissionThatShowsIt) {
    const auto press = [this] {
        input().reportPress(Button::brake);
        runFrames(2);
    };
    // No mission is set yet, so this press has no receiver and must simply pass.
    press();
    Script& script = startRocketMission();
    press();
    EXPECT_EQ(script.presses, 1);

    Config::Step = Config::stepPause;
    press();
    Config::Step = Config::stepInGame;
    Object& button = *findObject("SecondButton");
    button.setActive(false);
    press();
    button.setActive(true);
    Config::MissionStep = Config::mstepNone;
    press();
    // The three presses since the first were refused: paused, with the button hidden, and with no
    // mission step running.
    EXPECT_EQ(script.presses, 1);

    Config::MissionStep = Config::mstepInGame;
    script.destroy();
    runFrames(1);
    // The receiver is gone while the mission still runs, so the press must cope without it.
    press();
}

TEST_F(KeysTest, TheMouseWorksTheMapAndLooksAround) {
    expectTapsToOpenAndCloseTheMap();
    expectADragToTurnTheView();
}

TEST_F(TouchTest, AFingerWorksTheMapAndLooksAround) {
    expectTapsToOpenAndCloseTheMap();
    expectADragToTurnTheView();
}

TEST_F(TouchTest, EachModeGivesTheSticksTheirRoles) {
    // The sticks are centred on (100, 100) and (1100, 100), with full force 100 pixels out, so
    // these touches mean (0.3, 0.4) and (-0.8, 0.6).
    point(down, {130, 140}, 0);
    point(down, {1020, 160}, 1);
    expectForces(0.4f, 0.6f, 0.3f, -0.8f);
    Config::PadMode = padModeSwapped;
    runFrames(1);
    expectForces(0.4f, 0.6f, -0.8f, 0.3f);
    Config::PadMode = padModeTilt;
    runFrames(1);
    expectForces(0.4f, 0, 0.3f, 0);
    point(move, {130, 160}, 0);
    // With tilt steering, 0.3 to the side counts beside 0.4 upward but is dropped beside 0.6.
    expectForces(0.6f, 0, 0, 0);
}

TEST_F(TouchTest, AStickFollowsItsOwnFingerAndNoOther) {
    const ScreenPicture& knob = *findOn<GuiPadXY>("RightPad")->guiMobilePad;
    // A finger that lands outside the stick does not take hold of it by sliding in.
    point(down, {900, 100}, 1);
    point(move, {1150, 150}, 1);
    expectForces(0, 0, 0, 0);

    point(down, {1100, 100});
    point(move, {700, 400});
    // The finger is (-400, 300) from the centre. Each force is cut to 1 on its own, while the knob
    // stays on a circle of 100 pixels: (-80, 60) from the centre.
    expectForces(0, 1, 0, -1);
    EXPECT_NEAR(distance(knob.pixelRect.centre(), Vec2(1020, 160)), 0, 0.01);
    point(up, {700, 400});
    expectForces(0, 0, 0, 0);
    EXPECT_EQ(knob.pixelRect, Rect::around({1100, 100}, Vec2(50)));
}

TEST_F(TouchTest, TheControlLockIgnoresAllButALift) {
    // Just inside the stick's edge, close enough to 1 for the tolerance of the force check.
    point(down, {1100, 200 - 1e-3f});
    heli->setCan();
    point(move, {1100, 50});
    point(down, {100, 150}, 1);
    // Neither the move nor the second finger got through, so the force from before the lock
    // remains.
    expectForces(0, 1, 0, 0);
    point(up, {1100, 50});
    run(1);
    expectForces(0, 0, 0, 0);
    EXPECT_TRUE(HelicopterController::canControl);
}

TEST_F(TouchTest, AStickLetGoDuringAPauseIsAtRestAfterIt) {
    point(down, {100, 150});
    Config::Step = Config::stepPause;
    // The lift is noticed during the pause, but the force stays at 0.5 until the game goes on.
    point(up, {100, 150});
    runFrames(3);
    expectForces(0.5f, 0, 0, 0);
    Config::Step = Config::stepInGame;
    runFrames(1);
    expectForces(0, 0, 0, 0);
}

TEST_F(TouchTest, AHeldSecondButtonFiresOnce) {
    const Script& script = startRocketMission();
    for (int press = 0; press < 2; ++press) {
        point(down, {300, 50});
        // Five frames with the finger down count as one press; only a new touch gives the second.
        runFrames(5);
        point(up, {300, 50});
    }
    EXPECT_EQ(script.presses, 2);
}

TEST_F(TouchTest, TiltCountsFromHowTheDeviceWasHeld) {
    const auto lean = [this](float sideways, float away, float facing = -1) {
        input().reportTilt({sideways / 90, away / 90, facing});
        runFrames(2);
    };
    Config::PadMode = padModeTilt;
    Config::Step = Config::stepInGameButNotReady;
    // The first hold of -80 becomes the neutral position and does not start the game. Coming up to
    // -40 then gives half forward, and going beyond it gives backward.
    lean(0, -80);
    EXPECT_FALSE(isInGame());
    lean(17.5f, -80);
    lean(17.5f, -40);
    expectForces(0, 0.5f, 0, 0.25f);
    lean(0, -87, 1);
    expectForces(0, -0.25f, 0, 0);
    // Takes the present hold as the new neutral, so the same tilt now gives no force.
    heli->object().get<InputGyro>()->ResetRoll();
    runFrames(1);
    expectForces(0, 0, 0, 0);
}

}  // namespace
}  // namespace game
