/*
 * Checks the order and timing of component callbacks, the life of objects and references, the
 * clock, delayed calls, routines and scene loads. Components and callbacks append strings to one
 * process-wide list, and tests compare that list with the exact sequence they expect after driving
 * the engine by steps, frames or seconds. What happens between two drives matters as much as the
 * drives themselves, since some changes act at once and others wait for the next frame.
 */
#include <future>

#include "engine/process_wide.h"
#include "engine/scene/resources.h"
#include "engine/scene/scenes.h"
#include "tests/support/engine_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

std::vector<std::string>& calls = processWide<std::vector<std::string>>();

// Leaves the list empty, so that the next expectation sees only what was called since.
std::vector<std::string> takeCalls() {
    return std::exchange(calls, {});
}

// The name is read at the moment of the call, so an entry such as "Mine create" also proves that
// the object was named before its onCreate().
struct Recorder : Component {
    void note(const char* what) const { calls.push_back(object().name() + " " + what); }
    void onCreate() override { note("create"); }
    void onEnable() override { note("enable"); }
    void beforeFirstFrame() override { note("first"); }
    void onStep() override { note("step"); }
    void onFrame() override { note("frame"); }
    void afterFrame() override { note("after"); }
    void onDisable() override { note("disable"); }
    void onDestroy() override { note("destroy"); }
};

// The lower priority goes first: in the first test "b" is made after "a" yet is called before it
// in each phase.
struct EarlyRecorder : Recorder {
    static constexpr int priority = -1;
};

// Both start as functions that do nothing, since calling an empty std::function throws.
struct Script : Component {
    std::function<void()> frame = [] {}, step = [] {};
    void onFrame() override { frame(); }
    void onStep() override { step(); }
};

using Objects = EngineTest;

TEST_F(Objects, AreCalledByPhaseThenPriorityThenAge) {
    world().build([] {
        // Even with no delay the call waits for the frame, where it comes between onFrame() and
        // afterFrame().
        createObject("a").add<Recorder>().callLater("late", 0, [] { calls.push_back("delayed"); });
        createObject("b").add<EarlyRecorder>();
        // Callbacks are held back until the building function returns, which is what lets "b"
        // overtake "a".
        EXPECT_THAT(calls, IsEmpty());
    });
    EXPECT_THAT(takeCalls(), ElementsAre("b create", "b enable", "a create", "a enable"));
    // A destroyed object still goes through the whole coming frame; its disable and destroy come
    // last.
    findObject("a")->destroy();
    runSteps(1);
    EXPECT_THAT(takeCalls(),
                ElementsAre("b first", "a first", "b step", "a step", "b frame", "a frame",
                            "delayed", "b after", "a after", "a disable", "a destroy"));
}

TEST_F(Objects, WaitWhileInactiveAndBeginOnlyOnce) {
    Object& parent = createObject("parent");
    parent.setActive(false);
    parent.addChild("c").add<Recorder>();
    runSteps(2);
    EXPECT_THAT(calls, IsEmpty());
    EXPECT_FALSE(findObject("c"));
    EXPECT_TRUE(parent.findChild("c"));

    // Going active creates and enables at once, but beforeFirstFrame() waits for a frame. The
    // object is off again by then, so "first" comes only after the next switch-on, and never a
    // second time.
    for (const bool active : {true, false}) parent.setActive(active);
    runSteps(1);
    parent.setActive(true);
    runSteps(1);
    for (const bool active : {false, true}) parent.setActive(active);
    runSteps(1);
    EXPECT_THAT(takeCalls(), ElementsAre("c create", "c enable", "c disable", "c enable", "c first",
                                         "c step", "c frame", "c after", "c disable", "c enable",
                                         "c step", "c frame", "c after"));
}

TEST_F(Objects, MadeDuringAFrameBeginBeforeAnyOtherCallback) {
    Script& maker = createObject("maker").add<Script>();
    maker.frame = [&] {
        createObject("n").add<Recorder>();
        // Keeps a later onFrame() from making a second "n".
        maker.setEnabled(false);
    };
    runSteps(1);
    // "n" came too late for this frame's step and frame phases, but still gets its first and after
    // calls.
    EXPECT_THAT(takeCalls(), ElementsAre("n create", "n enable", "n first", "n after"));
}

TEST_F(Objects, LeaveEmptyReferencesWhoseUseIsCaught) {
    const Ref<Object> parent = createObject("parent");
    const Ref<Script> below = parent->addChild("child").add<Script>();
    parent->destroy();
    // Destroying twice is harmless, and until the frame ends the references still hold.
    parent->destroy();
    EXPECT_TRUE(below);
    runFrames(1);

    // These take over the freed slots.
    createObject("user").add<Script>().frame = [=] { parent->setActive(true); };
    createObject("next").add<Recorder>();
    EXPECT_FALSE(parent);
    EXPECT_FALSE(below);
    runFrames(1);
    // The use of the empty reference is logged under the name of the object whose callback did it,
    // and the frame goes on to "next".
    EXPECT_THAT(log.take(Severity::error), ElementsAre(testing::HasSubstr("\"user\"")));
    EXPECT_THAT(calls, testing::Contains("next frame"));
}

TEST_F(Objects, KeepTheirPlaceUnderANewParent) {
    Object& parent = createObject("parent", {{10, 0, 0}, fromHeading(90), Vec3(2)});
    Object& child = parent.addChild("child", {{0, 0, 1}});
    // The parent's scale of 2 and its turn to +x carry the child's local (0, 0, 1) to 10 + 2 = 12
    // on x.
    EXPECT_THAT(child.position(), isNear({12, 0, 0}));
    parent.moveBy(worldUp);
    // Only the local pose is worked out anew; position and heading in the world stay.
    child.setParent(&createObject("other", {{0, 5, 0}, fromHeading(180)}));
    EXPECT_THAT(child.position(), isNear({12, 1, 0}));
    EXPECT_THAT(child.forward(), isNear(worldRight));
    EXPECT_THAT(parent.children(), IsEmpty());
}

TEST_F(Objects, MovedByStepsAreDrawnAtAnEvenPaceExceptAcrossAJump) {
    Object& mover = createObject("mover");
    const Object& rider = mover.addChild("rider");
    float stride = 0.6f;
    // 0.6 a step at 50 steps a second is 30 a second, or 0.5 in each frame of 1/60 s. Frames fall
    // between steps, so the drawn pose has to be blended, for the child as well.
    mover.add<Script>().step = [&] { mover.moveBy({stride, 0, 0}); };
    runFrames(3);
    for (int frame = 0; frame < 12; ++frame) {
        const float before = rider.drawnPose().position.x;
        runFrames(1);
        if (frame % 2 == 0) mover.turnBy({1, 0, 0});  // turning between steps is no jump
        EXPECT_NEAR(rider.drawnPose().position.x - before, 0.5f, 1e-3f);
    }
    // A position set outright is drawn there at once, with no glide from the old one; so is a
    // stride of 100 below.
    mover.setPosition({0, 1, 0});
    EXPECT_THAT(rider.drawnPose().position, isNear({0, 1, 0}));
    stride = 100;
    runSteps(1);
    EXPECT_THAT(rider.drawnPose().position, isNear({100, 1, 0}));
}

TEST_F(Objects, FromATemplateAreNamedAndPlacedBeforeTheirCallbacks) {
    resources().addTemplate("things/Box", [](Object& root) { root.add<Recorder>(); });
    EXPECT_THAT(instantiate("things/Box", {.position = worldUp})->position(), isNear(worldUp));
    instantiate("things/Box", {.name = "Mine"});
    // Without a name of its own, an instance takes the last part of the template's path with
    // "(Clone)" added.
    EXPECT_THAT(takeCalls(), ElementsAre("Box(Clone) create", "Box(Clone) enable", "Mine create",
                                         "Mine enable"));
    EXPECT_FALSE(instantiate("things/None"));
}

using Time = EngineTest;

TEST_F(Time, MakesFiftyStepsASecondAndNoneInAPause) {
    run(10);
    EXPECT_EQ(gameClock().stepCount(), 500u);
    // One long frame is cut short: 5 steps of 0.02 s make up only 0.1 s of the 30.
    app.runFrame(30);
    EXPECT_EQ(gameClock().stepCount(), 505u);

    gameClock().timeScale = 0;
    createObject("p").add<Recorder>();
    runSteps(1);
    // With time stopped the step is left out, but the frame's callbacks still come.
    EXPECT_THAT(calls, ElementsAre("p create", "p enable", "p first", "p frame", "p after"));
    EXPECT_EQ(frameTime(), 0);
}

TEST_F(Time, HoldsDelayedCallsInAPauseButNotForADisabledComponent) {
    Script& script = createObject("kept").add<Script>();
    Script& doomed = createObject("doomed").add<Script>();
    for (const char* name : {"made", "cancelled"}) {
        script.callLater(name, 1, [=] { calls.push_back(name); });
    }
    // Asked for last but due first, so it can still cancel a call that falls due in the same
    // frame.
    script.callLater("sooner", 0.999f, [&] {
        calls.push_back("sooner");
        script.cancelCalls("cancelled");
    });
    doomed.callLater("dead", 1, [] { calls.push_back("dead"); });
    doomed.object().destroy();
    script.setEnabled(false);

    gameClock().timeScale = 0;
    run(5);
    gameClock().timeScale = 1;
    run(0.9f);
    EXPECT_THAT(calls, IsEmpty());
    EXPECT_TRUE(script.isCallPending("made"));
    // These frames take the clock from 0.9 to 0.99 and then 1.08, so 0.999 and 1 both fall due in
    // the second, and run by due time.
    app.runFrame(0.09);
    app.runFrame(0.09);
    EXPECT_THAT(calls, ElementsAre("sooner", "made"));
    EXPECT_FALSE(script.isCallPending("made"));
}

// Runs up to its first wait as soon as it is started, so the count is 1 at once and 3 after 2.5 s.
// The counter is held by reference and must outlive the routine.
Routine countSeconds(int& count) {
    while (true) {
        ++count;
        co_await seconds(1);
    }
}

// Switches off the very object it runs on, so its second wait never ends; switching the object on
// again does not revive it.
Routine switchOff(Object& object) {
    co_await nextFrame();
    object.setActive(false);
    co_await nextFrame();
    calls.push_back("went on");
}

TEST_F(Time, RunsRoutinesUntilTheirObjectIsSwitchedOff) {
    Script& script = createObject("counter").add<Script>();
    int count = 0;
    script.startRoutine(countSeconds(count));
    EXPECT_EQ(count, 1);
    run(2.5f);
    script.startRoutine(switchOff(script.object()));
    runFrames(1);
    script.object().setActive(true);
    run(3);
    EXPECT_EQ(count, 3);
    EXPECT_THAT(calls, IsEmpty());
}

// The scene's only object bears the scene's name, so findObject() tells whether the scene was
// built.
SceneDefinition sceneOfOneObject(std::string name, std::function<void()> prepare = {}) {
    return {name, [name] { createObject(name); }, std::move(prepare)};
}

using SceneLoads = EngineTest;

TEST_F(SceneLoads, ReplaceAllButWhatOutlivesThem) {
    scenes().add(sceneOfOneObject("Hall"));
    scenes().addAlias("hall", "Hall");
    createObject("old");
    createObject("kept").addChild("inner").outliveScenes();
    scenes().load("hall");
    // The load only takes effect in the next frame.
    EXPECT_TRUE(findObject("old"));
    runFrames(1);
    EXPECT_EQ(scenes().currentName(), "Hall");
    EXPECT_FALSE(findObject("old"));
    EXPECT_TRUE(findObject("inner"));
    EXPECT_THROW(scenes().load("Nowhere"), Fault);
}

TEST_F(SceneLoads, InTheBackgroundAreDroppedForALaterLoad) {
    scenes().add(sceneOfOneObject("Far"));
    scenes().add(sceneOfOneObject("Near"));
    const auto dropped = scenes().loadInBackground("Far");
    scenes().load("Near");
    // Leave given to a load that was already dropped must not bring its scene back.
    dropped->allowActivation();
    runFrames(2);
    EXPECT_EQ(scenes().currentName(), "Near");
}

TEST(BackgroundLoad, LetsFramesRunAndWaitsToBeAllowed) {
    Engine engine;
    std::promise<void> finish;
    // Blocks until the test lets go; were it run on the frame's own thread, the first runFrame()
    // would never return. A promise gives out its future once, so this may run only once.
    scenes().add(sceneOfOneObject("Slow", [&] { finish.get_future().wait(); }));
    const auto load = scenes().loadInBackground("Slow");
    engine.runFrame(0.02);
    EXPECT_LT(load->progress(), 0.8f);

    finish.set_value();
    while (load->progress() <= 0.8f) std::this_thread::yield();
    // Prepared but not yet allowed, the scene stays out however many frames pass.
    engine.runFrame(0.02);
    EXPECT_FALSE(findObject("Slow"));
    load->allowActivation();
    engine.runFrame(0.02);
    EXPECT_TRUE(findObject("Slow"));
}

}  // namespace
}  // namespace engine
