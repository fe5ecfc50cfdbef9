/*
 * Checks the small display components of the menus: where the chosen model stands, which window
 * fits the screen, how parts spin, how slides change and what is stored when a panel opens. Most
 * tests build their component with create, which fills in its fields before it starts, then run
 * time or switch an object on and look at the result. Config and the preferences carry the choices
 * and records between the components, so tests set them beforehand.
 */
#include "engine/scene/resources.h"
#include "engine/storage/preferences.h"
#include "game/core/state/config.h"
#include "game/interface/gauges/tool_board.h"
#include "game/menus/display/car_menu.h"
#include "game/menus/display/rotate_heli_menu.h"
#include "game/menus/display/spinners.h"
#include "game/menus/display/switches.h"
#include "game/menus/display/ui_active.h"
#include "tests/support/engine_test.h"

namespace game {
namespace {

template <class T>
T& create(auto setUp) {
    Ref<T> component;
    // The component is added and set up within one build, so its fields are filled before it
    // starts. Set after the build, anchors or windows could come too late.
    world().build([&] {
        component = createObject("Display").add<T>();
        setUp(*component);
    });
    return *component;
}

Object& hidden() {
    Object& object = createObject("Hidden");
    object.setActive(false);
    return object;
}

class DisplayTest : public EngineTest {
protected:
    explicit DisplayTest(int screenWidth = 1280)
        : EngineTest({.screenWidth = screenWidth, .screenHeight = 720}) {}

    // Each anchor is told by its x.
    float anchorOf(int car, bool defaultPosition = false) {
        Config::CAR = car;
        // An empty template under the name for this car is enough, since only the place of the
        // model is checked.
        resources().addTemplate("heliModel/Heli" + std::to_string(car), [](Object&) {});
        const auto at = [](float x) { return &createObject("Anchor", {{x, 0, 0}}); };
        create<CarMenu>([&](CarMenu& menu) {
            menu.RectanglePos = {at(1), at(2)};
            menu.SquerePos = {at(3), at(4)};
            menu.chinookPos = at(5);
            menu.defaultPosition = defaultPosition;
        });
        const Ref<Object> model = findObject("Player");
        // Switched off so that the next call in the same test finds its own "Player" and not this
        // one.
        model->setActive(false);
        return model->position().x;
    }

    bool takesSquareWindow() {
        auto& check = create<ScreenCheck>([](ScreenCheck& made) {
            made.windowsLoading = {hidden(), hidden()};
        });
        // Exactly one of the two windows may be open; the second is the one for squarish screens.
        EXPECT_NE(check.windowsLoading[0]->isActive(), check.windowsLoading[1]->isActive());
        return check.windowsLoading[1]->isActive();
    }
};

class SquareDisplayTest : public DisplayTest {
protected:
    SquareDisplayTest() : DisplayTest(960) {}
};

TEST_F(DisplayTest, AWideScreenHasItsOwnAnchorsAndWindow) {
    EXPECT_EQ(anchorOf(8), 1);
    EXPECT_EQ(anchorOf(12), 2);
    EXPECT_EQ(anchorOf(5), 5);
    // With defaultPosition set, car 5 stays at the origin, while car 12 moves to the anchor that
    // car 5 otherwise uses.
    EXPECT_EQ(anchorOf(5, true), 0);
    EXPECT_EQ(anchorOf(12, true), 5);
    EXPECT_FALSE(takesSquareWindow());
}

TEST_F(SquareDisplayTest, SoHasASquarishOne) {
    EXPECT_EQ(anchorOf(8), 3);
    EXPECT_EQ(anchorOf(9), 4);
    EXPECT_EQ(anchorOf(5), 5);
    EXPECT_TRUE(takesSquareWindow());
}

TEST_F(DisplayTest, SpinnersTurnAboutTheirOwnAxes) {
    Object& main = createObject("Main", {.rotation = fromHeading(10)});
    Object& tail = createObject("Tail");
    create<RotateHeliMenu>([&](RotateHeliMenu& rotors) {
        rotors.transform1 = main;
        rotors.transform2 = tail;
    });
    const Object& wheel =
        createObject("Wheel", {.rotation = fromHeading(90)}).add<RotationWheel>().object();
    run(0.5f);
    // The turn is added to the pose the object started with: the main rotor goes on from 10 to 110
    // and the wheel keeps its heading of 90.
    EXPECT_THAT(main.angles(), isNear(Vec3(0, 110, 0), 0.1f));
    EXPECT_THAT(tail.angles(), isNear(Vec3(0, 0, 210), 0.1f));
    EXPECT_THAT(wheel.angles(), isNear(Vec3(30, 90, 0), 0.1f));
}

TEST_F(DisplayTest, TheSlideshowGoesRound) {
    auto& show = create<cnangeHelis>([](cnangeHelis& made) {
        made.img = made.object().add<PictureWidget>(PictureDefinition{});
        made.sprites.resize(3);
        made.maxDelay = 2;
    });
    // The first look comes after one second and the others two seconds apart, which matches
    // maxDelay and keeps them away from the moment of a change. With three slides, the one after 2
    // is 0.
    run(1);
    for (const std::size_t slide : {1, 2, 0, 1}) {
        EXPECT_EQ(show.curN, slide);
        run(2);
    }
}

TEST_F(DisplayTest, AVariantCountsOnlyWhenItIsStoredAndExists) {
    const auto showsFirst = [] {
        return create<textureUse>([](textureUse& use) {
                   use.texture = {hidden(), hidden()};
               })
            .texture[0]
            ->isActive();
    };
    Config::CAR = 3;
    // Car 3 uses the key paletteN2, one less than its number. The stored 1 has no effect until
    // paletteN0 is stored as well; then the second texture shows. A stored 2 is past the end of
    // the two textures and falls back to the first.
    preferences().setInteger("paletteN2", 1);
    EXPECT_TRUE(showsFirst());
    preferences().setInteger("paletteN0", 0);
    EXPECT_FALSE(showsFirst());
    preferences().setInteger("paletteN2", 2);
    EXPECT_TRUE(showsFirst());
}

// The flight's records are kept whenever a screen over it opens, in case the game goes no further.
TEST_F(DisplayTest, APanelKeepsTheRecordsAndTheFuelEachTimeItIsShown) {
    ToolBoard& board = hidden().add<ToolBoard>();
    Object& panel = hidden();
    panel.add<UIActive>().myTool = board;
    // These values and their multiples are exact in binary, so plain equality holds. The second is
    // smaller, which shows that the stored records are overwritten and not kept at their highest.
    for (const float measure : {0.5f, 0.25f}) {
        board.FillFuelCL = measure;
        Config::DistanceKM = measure * 10;
        Config::MaxSpeed = measure * 100;
        panel.setActive(true);
        EXPECT_EQ(preferences().number("fuel"), measure);
        EXPECT_EQ(preferences().number("distancekm"), measure * 10);
        EXPECT_EQ(preferences().number("maxspeed"), measure * 100);
        // Saving happens on switching on, so the panel is closed again for the next round.
        panel.setActive(false);
    }
}

}  // namespace
}  // namespace game
