/*
 * Builds the first scene: start-up objects, light, the helicopter on show, and the menu with its
 * pages. One Menu46 is handed to the functions that add backgrounds and pages, and they fill in
 * its fields. Everything on the canvas is hidden at the end, so that the menu itself decides what
 * appears first.
 */
#include "content/scenes/menu_scene.h"

#include "content/catalogue.h"
#include "content/screens/house_adverts.h"
#include "content/screens/menu/pages.h"
#include "content/sounds/sounds.h"
#include "engine/audio/sound_listener.h"
#include "engine/audio/sound_source.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/light.h"
#include "engine/scene/scenes.h"
#include "engine/ui/widgets/backdrop.h"
#include "game/core/stars/check_complete_levels.h"
#include "game/core/startup/start_up.h"
#include "game/interface/localisation/zq_localization.h"
#include "game/menus/display/car_menu.h"

namespace content {
namespace {

// In fractions of the screen: at the left edge, above the records.
constexpr Vec3 advertCorner{0.0175f, 0.15f, 0};

Object& createCamera() {
    Object& camera = createObject("Main Camera");
    camera.tag = mainCameraTag;
    // The helicopter stands 24 ahead, well within the planes at 1 and 200.
    camera.add<Camera>({.lens = {.fieldOfView = 30, .nearPlane = 1, .farPlane = 200},
                        .clearing = Clearing::solidColor,
                        .background = palette::zenith});
    camera.add<SoundListener>();
    return camera;
}

void setLight() {
    // The atmosphere is shared between scenes, so without this reset the menu would keep what a
    // flight scene had set.
    atmosphere() = {};
    createObject("Sun", {.rotation = fromAngles({30, 15, 0})}).add<Light>({.intensity = 0.7f});
}

// The camera stands at the origin. The helicopter hovers left of the buttons, turned toward them.
void addHelicopter() {
    Object& stand = createObject("CarMenu");
    // Each call makes another child at the same spot and angle, and only the scale differs. All
    // are named "Anchor", so they are told apart by the fields that hold them. The return type is
    // spelled out because a lambda would otherwise return the object by value.
    const auto anchor = [&](float scale) -> Object& {
        // The right-hand rotation applies first: the helicopter is tipped about its own axes and
        // then turned by 128 degrees.
        const Quat banked = fromAngles({0, 128, 0}) * fromAngles({7, 0, -9});
        return stand.addChild("Anchor", {{-1.5f, -1.3f, 24}, banked, Vec3(scale)});
    };
    CarMenu& display = stand.add<CarMenu>();
    display.RectanglePos = {anchor(1.04f), anchor(0.92f)};
    display.SquerePos = {anchor(0.95f), anchor(0.82f)};
    display.chinookPos = anchor(0.8f);
}

void addBackgrounds(Object& camera, Menu46& menu) {
    // There is one backdrop, hung on the camera so that it stays in view. The four pictures are
    // loaded up front and kept in the menu's fields.
    menu.background = camera.addChild("Background").add<Backdrop>();
    menu.background1 = Picture::load("img/menu/coast_by_day");
    menu.background2 = Picture::load("img/menu/coast_at_dusk");
    menu.background3 = Picture::load("img/menu/above_the_clouds");
    menu.background4 = Picture::load("img/menu/chart");
}

void addPages(Menu46& menu) {
    Object& canvas = createObject("Canvas");
    canvas.add<Canvas>();
    addMainPage(canvas, menu);
    addMapChoice(canvas, menu);
    addLoadingPage(canvas, menu);
    addOptionsPage(canvas, menu);
    addAboutPage(canvas, menu);
    addQuitDialog(canvas, menu);
    // Made on the canvas before the loop below, so it is hidden along with the pages.
    menu.uiAds = addPanel(canvas, "Ads");
    menu.XPZi6 = createAdvertPlace("XPZAdvertMenu");
    menu.XPZi6->setPosition(advertCorner);

    // The menu opens its first page itself.
    for (Object* page : canvas.children()) page->setActive(false);
    // The advert place was not given the canvas, so it has to be hidden separately.
    menu.XPZi6->setActive(false);
}

void buildMenu() {
    createObject("Localization").add<ZQLocalization>();
    createObject("StartUp").add<StartUp>();
    createObject("GarageAnalyticsTest").add<checkCompleteLevels>();
    setLight();
    addHelicopter();

    Object& root = createObject("Menu");
    root.add<SoundSource>({.clip = sounds::menuTune(), .loop = true});
    Menu46& menu = root.add<Menu46>();
    // The camera is made here because the backdrop needs it as a parent.
    addBackgrounds(createCamera(), menu);
    addPages(menu);
}

}  // namespace

void registerMenuScene() {
    // Unlike the flight scenes, this one has no prepare step.
    scenes().add({firstScene, buildMenu});
    scenes().addAlias("menu", firstScene);
}

}  // namespace content
