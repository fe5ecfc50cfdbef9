/*
 * Drives the user interface with pointer events and checks what it answers and draws. The fixture
 * sends its events one to a frame, and the handlers of the controls they reach note their names in
 * a shared list. Pointer positions count pixels from the bottom left, while the painter counts
 * from the top left. Tests of drawing read the overlay's batches and mesh instead of a screenshot.
 */
#include "engine/ui/interface.h"

#include <ranges>

#include "engine/input/input.h"
#include "engine/platform/device.h"
#include "engine/render/overlay_list.h"
#include "engine/ui/painter.h"
#include "engine/ui/widgets/canvas.h"
#include "engine/ui/widgets/controls.h"
#include "engine/ui/widgets/displays.h"
#include "engine/ui/widgets/screen_picture.h"
#include "tests/support/drawer.h"
#include "tests/support/engine_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Kind = PointerEvent::Kind;

struct TapCounter : Component {
    void onTap() override { ++taps; }
    int taps = 0;
};

Picture square() {
    return Picture::fromSvg(R"(<svg width="30" height="30"><rect width="30" height="30"/></svg>)");
}

// The screen is 1280 by 720, so a canvas unit is 1.5 pixels.
class InterfaceTest : public EngineTest {
protected:
    // canvas is declared further down, but members are built before this body runs.
    InterfaceTest() { canvas.add<Canvas>(); }

    void point(Kind kind, Vec2 at) {
        input().report({kind, at});
        runFrames(1);
    }

    void click(Vec2 at) {
        point(Kind::down, at);
        point(Kind::up, at);
    }

    Handler noting(const std::string& name) {
        return {name, [this, name] { handled.push_back(name); }};
    }

    ButtonWidget& addButton(Object& parent, const std::string& name, const Layout& layout) {
        return addWidget<ButtonWidget>(parent, name, layout, noting(name));
    }

    void draw(std::function<void(Painter&)> drawing) {
        createObject("Drawer").add<Drawer>(std::move(drawing));
        runFrames(1);
    }

    Object& canvas = createObject("Canvas");
    std::vector<std::string> handled;
};

TEST_F(InterfaceTest, PanelsFollowTheirAnchorsAndTheirObjects) {
    Object& page = addPanel(canvas, "Page", Layout::filling(Margins::all(20)));
    addButton(page, "corner", {Align::bottomRight, {-10, -20}, {100, 40}});
    addButton(page, "moved", {.size = {10, 10}}).object().setLocalPosition({100, 40, 0});

    // In pixels from the right, margin 30, offset 15 and half the width 75 make 120. From the
    // bottom, margin 30, offset 30 and half the height 30 make 90, so a negative layout offset
    // goes up. Object positions count y upwards instead.
    EXPECT_LT(distance(*userInterface().findButton("corner"), Vec2(1280 - 120, 90)), 0.01);
    EXPECT_LT(distance(*userInterface().findButton("moved"), Vec2(640 + 150, 360 + 60)), 0.01);
}

TEST_F(InterfaceTest, AClickBeginsAndEndsOnTheSameButton) {
    addButton(canvas, "go", {.size = {100, 40}});
    const Vec2 on(640, 360), off(10, 10);

    for (const auto& [from, to] : {std::pair(on, off), std::pair(off, on)}) {
        point(Kind::down, from);
        EXPECT_EQ(userInterface().isPointerOnControl(), from == on);
        point(Kind::up, to);
    }
    EXPECT_THAT(handled, IsEmpty());

    click(on);
    EXPECT_THAT(handled, ElementsAre("go"));
}

TEST_F(InterfaceTest, HiddenCoveredAndDimmedButtonsAreOutOfReach) {
    addButton(canvas, "covered", {.size = {100, 40}});
    // Later widgets lie in front. The veil takes the click meant for covered; hidden and dimmed
    // lie before the veil but may not answer, and open, also before it, is the one button still in
    // reach.
    addWidget<PictureWidget>(canvas, "Veil", Layout::filling(), {.blocksPointer = true});
    addButton(canvas, "hidden", {.size = {100, 40}}).object().setActive(false);
    addButton(canvas, "dimmed", {.size = {100, 40}}).clickable = false;
    addButton(canvas, "open", {.anchor = Align::top, .size = {100, 40}});

    click({640, 360});
    EXPECT_THAT(handled, IsEmpty());
    EXPECT_THAT(userInterface().buttons(), ElementsAre("open"));
}

TEST_F(InterfaceTest, AnImmediateButtonTakesItsClickOnceFromTheCanvasBehind) {
    // Fills the screen, so a click that the immediate button failed to take would show up in
    // handled as behind.
    addButton(canvas, "behind", Layout::filling());
    draw([this](Painter& painter) {
        if (painter.button({0, 0, 60, 60}, "", {}, "pause")) handled.push_back("pause");
    });
    click(*userInterface().findButton("pause"));
    runFrames(2);
    EXPECT_THAT(handled, ElementsAre("pause"));
}

TEST_F(InterfaceTest, TogglesFlipAndSlidersFollowADragBeyondTheirEnds) {
    Toggle& toggle = addWidget<Toggle>(canvas, "", {Align::top, {}, {40, 40}}, {noting("toggle")});
    Slider& slider = addWidget<Slider>(canvas, "", {.size = {240, 40}}, {noting("slider")});

    click(*userInterface().findButton("toggle"));
    EXPECT_TRUE(toggle.isOn);
    // The slider is 360 pixels wide around 640, but its value runs over 300 of them, from 490 to
    // 790: 715 gives 225 / 300 = 0.75.
    point(Kind::down, {640 + 75, 360});
    EXPECT_NEAR(slider.value, 0.75, 0.001);
    // The drag holds on although the pointer has left the slider. The first move changes 0.75 to 1
    // and is reported, the second leaves it at 1 and is not; with the press that makes two slider
    // entries.
    point(Kind::move, {1200, 100});
    point(Kind::move, {1250, 100});
    EXPECT_EQ(slider.value, 1);
    EXPECT_THAT(handled, ElementsAre("toggle", "slider", "slider"));
}

TEST_F(InterfaceTest, AScreenPictureCountsFromTheBottomLeftAndPassesTapsOn) {
    Object& advert = createObject("Advert", {.position = {0.5f, 0, 0}});
    advert.add<ScreenPicture>({.picture = square(), .pixelRect = {10, 10, 50, 50}});
    const TapCounter& counter = advert.add<TapCounter>();

    // The position 0.5 shifts the rectangle by half the screen, to 650..700 across and 10..60 up.
    // This click would hit it unshifted, and the next one if it counted from the top.
    click({30, 30});
    click({670, 690});
    EXPECT_EQ(counter.taps, 0);
    click({670, 30});
    EXPECT_EQ(counter.taps, 1);
}

TEST_F(InterfaceTest, LowerDepthsAreInFrontAndEachComponentStartsAfresh) {
    draw([](Painter& painter) {
        painter.setDepth(2);
        painter.text({}, "board", {});
    });
    draw([](Painter& painter) {
        painter.text({}, "gauge", {});
        painter.setDepth(1);
        painter.text({}, "objective", {});
    });
    addWidget<TextWidget>(canvas, "", {}, {.text = "dialog"});
    // From back to front. gauge sets no depth, so it must not inherit the 2 left by board's
    // component, which would put it behind objective.
    EXPECT_THAT(userInterface().texts(), ElementsAre("dialog", "board", "objective", "gauge"));
}

TEST_F(InterfaceTest, ClipsNestAndRotationIsClockwiseUntilItsScopeEnds) {
    draw([](Painter& painter) {
        {
            const auto outer = painter.clipped({100, 100, 50, 50});
            // Measured from outer's corner, so it begins at 110, 110; the 80 wanted across are cut
            // to the 40 that outer has left.
            const auto inner = painter.clipped({10, 10, 80, 20});
            // Turns about inner's corner: with y downwards, 5, 0 goes to 0, 5 and so to 110, 115
            // on the screen.
            const auto turned = painter.rotated(90, {0, 0});
            painter.picture({5, 0, 4, 4}, Picture::solid());
        }
        painter.picture({5, 0, 4, 4}, Picture::solid());
    });
    const OverlayList list = userInterface().overlay();
    ASSERT_EQ(list.batches().size(), 2U);
    EXPECT_EQ(list.batches()[0].style.clip, (Rect{110, 110, 40, 20}));
    EXPECT_THAT(list.mesh().vertices[0].position, isNear({110, 115, 0}));
    EXPECT_EQ(list.batches()[1].style.clip, std::nullopt);
    EXPECT_THAT(list.mesh().vertices[4].position, isNear({5, 0, 0}));
}

TEST_F(InterfaceTest, ASlicedDrawingKeepsItsCornersAndIsRasterisedForTheScreen) {
    addWidget<PictureWidget>(canvas, "", {Align::topLeft, {}, {300, 100}},
                             {square().sliced(Margins::all(10))});
    const OverlayList list = userInterface().overlay();
    // Nine cells of two triangles. The corners keep their 10 units, 15 pixels, while the cells
    // between them stretch.
    EXPECT_EQ(list.mesh().triangleCount(), 18U);
    EXPECT_THAT(list.mesh().vertices[2].position, isNear({15, 15, 0}));
    // Drawn 45 pixels wide, wherever it lies in its texture.
    const auto [left, right] =
        std::ranges::minmax(list.mesh().vertices | std::views::transform([](const Vertex& vertex) {
                                return vertex.uv.x;
                            }));
    EXPECT_FLOAT_EQ((right - left) * list.batches()[0].style.texture->width(), 45);
}

TEST(TouchInterface, AButtonAnswersASecondFingerButNotACancelledOne) {
    Engine app({.device = {.touch = true}});
    int clicks = 0;
    Object& canvas = createObject("Canvas");
    canvas.add<Canvas>();
    addWidget<ButtonWidget>(canvas, "", {.size = {100, 40}}, {"go", [&] { ++clicks; }});

    // Finger 0 stays down on nothing for the whole test. Finger 1 presses and is cancelled, which
    // is no click, then presses and lifts, which is one.
    input().report({Kind::down, {10, 10}, 0});
    for (const Kind kind : {Kind::down, Kind::cancel, Kind::down, Kind::up}) {
        input().report({kind, {640, 360}, 1});
        app.runFrame(0.02);
    }
    EXPECT_EQ(clicks, 1);
}

TEST(Picture, AGrowingDrawingIsRasterisedOnlyNowAndThen) {
    const Picture picture = square();
    std::set<SharedTexture> textures;
    // These 91 sizes, from the drawing's own to four times it, may make 8 textures at most, none
    // narrower than asked.
    for (int width = 30; width <= 120; ++width) {
        const SharedTexture texture = picture.texture(width / 30.0f);
        EXPECT_GE(texture->width(), width);
        textures.insert(texture);
    }
    EXPECT_LE(textures.size(), 8U);
}

}  // namespace
}  // namespace engine
