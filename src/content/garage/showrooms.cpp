/*
 * Registers two scenes that one function builds, with a flag to choose the standard car or the
 * racer. Each scene takes the hangar and its camera, then adds a canvas and a car. The car's
 * CarColorChange is what both sides share: createCar gives it the views of the body and tyres,
 * addSwatches gives it a texture for each colour, and the swatch buttons call its methods. That is
 * why the first colour is chosen only after both rows of swatches exist.
 */
#include "content/garage/showrooms.h"

#include <span>

#include "content/garage/hangar.h"
#include "content/helicopters/kit/airframe.h"
#include "content/helicopters/shadow.h"
#include "content/screens/pieces.h"
#include "engine/scene/scenes.h"
#include "game/interface/localisation/zq_localization.h"
#include "game/menus/display/showroom.h"
#include "game/menus/display/spinners.h"

namespace content {
namespace {

constexpr float edge = 14;
constexpr float swatchSize = 50;
// Also the height of the wheel's centre, so that the tyre just touches the ground.
constexpr float wheelRadius = 0.36f;

// One row ties a button's handler name to the method it calls, the texture member it fills and its
// colour. Pointers to members let one loop serve paints and rims alike.
struct Swatch {
    const char* handler;
    void (CarColorChange::*choose)();
    SharedTexture CarColorChange::*texture;
    Color color;
};

using Car = CarColorChange;
constexpr Swatch paints[] = {
    {"Black", &Car::Black, &Car::StandardBlack, palette::black},
    {"Gray", &Car::Gray, &Car::StandardGray, palette::steel},
    {"White", &Car::White, &Car::StandardWhite, palette::white},
    {"Yellow", &Car::Yellow, &Car::StandardYellow, palette::yellow},
    {"Orange", &Car::Orange, &Car::StandardOrange, palette::orange},
    {"Red", &Car::Red, &Car::StandardRed, palette::red},
    {"Pink", &Car::Pink, &Car::StandardPink, palette::pink},
    {"Purple", &Car::Purple, &Car::StandardPurple, palette::purple},
    {"Blue", &Car::Blue, &Car::StandardBlue, palette::blue},
    {"LightBlue", &Car::LightBlue, &Car::StandardLightBlue, palette::shallowWater},
    {"Green", &Car::Green, &Car::StandardGreen, palette::green}};
constexpr Swatch rims[] = {{"Tire_Silver", &Car::Tire_Silver, &Car::TireSilver, palette::silver},
                           {"Tire_Black", &Car::Tire_Black, &Car::TireBlack, palette::gunmetal}};

Airframe coachwork(bool isRacer) {
    // Windows are placed relative to these two heights, so one set of outlines fits both cars: the
    // side window spans 0.99 to 1.38 on the standard car and 0.84 to 1.08 on the racer.
    const float waist = isRacer ? 0.8f : 0.95f, roof = isRacer ? 1.2f : 1.5f;
    const Shape cabin = hull({{1.2f, 0.6f, waist - 0.1f, 0.7f, 4},
                              {0.4f, 0.6f, roof, 0.78f, 4},
                              {-0.8f, 0.6f, roof, 0.78f, 4},
                              {-1.7f, 0.6f, waist - 0.1f, 0.7f, 4}},
                             {.taper = 0.2f});
    // The cabin is also kept as a shape of its own, because the windows below are laid on its
    // surface and not on the lower body.
    Airframe car{.paint = cabin + hull({{2.2f, 0.35f, 0.6f, 0.6f, 4},
                                        {1.7f, 0.22f, waist - 0.1f, 0.88f, 5},
                                        {-1.6f, 0.22f, waist, 0.9f, 5},
                                        {-2.1f, 0.35f, waist - 0.1f, 0.75f, 4}})};
    car.window(cabin, {{1.2f, waist}, {0.45f, waist}, {0.4f, roof - 0.06f}, {1.2f, roof - 0.06f}},
               0);
    car.window(cabin, {{0.3f, waist + 0.04f},
                       {-1.1f, waist + 0.04f},
                       {-0.8f, roof - 0.12f},
                       {0.25f, roof - 0.12f}});
    car.trim +=
        box({0.3f, 0.12f, 0.1f}).at({0.38f, 0.5f, 2.18f}).withMirror().painted(palette::sunlight);
    // The racer's spoiler is half a wing and one strut, mirrored. It belongs to the paint, so it
    // shares the body's surface.
    if (isRacer)
        car.paint +=
            (wing({{{0, 1.15f, -1.7f}, 0.4f, 0.06f}, {{0.9f, 1.15f, -1.7f}, 0.4f, 0.06f}}) +
             beam({0.5f, 0.7f, -1.8f}, {0.5f, 1.15f, -1.9f}, 0.06f))
                .withMirror();
    return car;
}

MeshView& addWheel(Object& car, float x, float z) {
    // The wheel is modelled lying flat, with five spokes spaced round the y axis. The quarter turn
    // about z then lays its axle along x.
    const Shape tyre = cylinder(wheelRadius, 0.26f, 16).painted(palette::rubber) +
                       box({0.08f, 0.28f, 0.24f}).at({0, 0, 0.13f}).inRing(5);
    Object& wheel = car.addChild("Wheel", {{x, wheelRadius, z}});
    wheel.add<RotationWheel>();
    return wheel.add<MeshView>(share(tyre.turned({0, 0, 90})), makeMaterial());
}

CarColorChange& createCar(bool isRacer) {
    constexpr float halfTrack = 0.88f, axle = 1.3f;
    const Airframe shapes = coachwork(isRacer);
    // The scale applies to all children too: axles 2.6 apart in the model end up 4.42 apart in the
    // room.
    Object& car = createObject("Car", {.rotation = fromHeading(130), .scale = Vec3(1.7f)});
    car.add<RotateYMenu>().thisTransform = car;
    addBodyShadow(car.addChild("Shadow"), shapes);
    auto& change = car.add<CarColorChange>();
    // The paint is a surface apart from trim and glass, which share a glossier one.
    change.Car =
        car.add<MeshView>({{{share(shapes.paint), makeMaterial({.gloss = 0.45f})},
                            {share(shapes.trim + shapes.glass), makeMaterial({.gloss = 0.9f})}}});
    // The car's front is +z and its left is -x, so the front left wheel has a negative x and a
    // positive z.
    change.TireFL = addWheel(car, -halfTrack, axle);
    change.TireFR = addWheel(car, halfTrack, axle);
    change.TireRL = addWheel(car, -halfTrack, -axle);
    change.TireRR = addWheel(car, halfTrack, -axle);
    return change;
}

void addSwatches(Object& page, Align corner, CarColorChange& car,
                 std::span<const Swatch> swatches) {
    // Offsets count from the chosen corner, so the row at the right needs a negative x to come
    // inward. Any corner but bottomLeft is treated as a right one.
    const float inward = corner == Align::bottomLeft ? 1 : -1;
    // The box grows with its row: 11 paints make it 50 * 11 + 24 = 574 wide, two rims 124.
    Object& box = addBox(page, "Swatches",
                         {corner, {inward * edge, -edge}, {swatchSize * swatches.size() + 24, 72}});
    Layout place{Align::left, {14, -1}, Vec2(swatchSize - 4)};
    for (const Swatch& swatch : swatches) {
        // A single pixel is enough for a plain colour, wherever on the mesh it is sampled.
        car.*swatch.texture = share(Image(1, 1, swatch.color));
        addWidget<ButtonWidget>(box, swatch.handler, place,
                                Handler::of(swatch.handler, car, swatch.choose))
            .object()
            .add<PictureWidget>({Picture::load("img/garage/swatch"), swatch.color});
        place.offset.x += swatchSize;
    }
}

void buildShowroom(bool isRacer) {
    createObject("Localization").add<ZQLocalization>();
    Object& camera = buildHangar();
    camera.setPosition({0, 4, -hangarViewingDistance});
    // Here `worldUp` serves as a point, one unit above the origin, so the eye at height 4 looks
    // slightly down at the car.
    camera.lookAt(worldUp);

    Object& page = createObject("Canvas");
    page.add<Canvas>();
    CarColorChange& car = createCar(isRacer);
    addSwatches(page, Align::bottomLeft, car, paints);
    addSwatches(page, Align::bottomRight, car, rims);
    // Must follow addSwatches, which fills in the textures of the colours.
    isRacer ? car.Red() : car.Blue();

    auto& ways = page.add<BackToMenu>();
    addButton(page, {Align::topLeft, {edge, edge}, {56, 56}},
              {Handler::of("Back", ways, &BackToMenu::Back), "back"});
    addButton(page, {Align::top, {-90, edge}, {170, 56}},
              {Handler::of("ToStandard", ways, &BackToMenu::ToStandard), "", "showroom_standard"});
    addButton(page, {Align::top, {90, edge}, {170, 56}},
              {Handler::of("ToRacer", ways, &BackToMenu::ToRacer), "", "showroom_racer"});
}

}  // namespace

void registerShowrooms() {
    scenes().add({BackToMenu::standardScene, [] { buildShowroom(false); }});
    scenes().add({BackToMenu::racerScene, [] { buildShowroom(true); }});
}

}  // namespace content
