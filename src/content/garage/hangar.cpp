/*
 * Builds the garage's interior as one static model plus a camera that carries the key light and
 * the listener. Small helpers each model a part as if it stood at the +z wall, and turns about the
 * origin then carry copies to the other walls. The parts merge into a lit mesh for the room, an
 * unlit one for windows and lamps, and two unlit pictures for the floor and the view through the
 * door. buildHangar sets the global atmosphere, places the model and hands back the camera for its
 * caller to position.
 */
#include "content/garage/hangar.h"

#include "content/garage/workshop.h"
#include "content/models/kit/solids.h"
#include "content/palette.h"
#include "engine/audio/sound_listener.h"
#include "engine/platform/device.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/light.h"
#include "engine/render/mesh_view.h"
#include "engine/storage/asset_files.h"

namespace content {
namespace {

// The room is square. Walls are made where the one with the door is, at +z, and then turned.
constexpr float halfSide = 20;
constexpr float wallHeight = 12;
// The wall is 40 long, so it has five bays of 8. Columns, windows, lamps and trusses all step by
// this width and stay in line with each other.
constexpr float bayWidth = 8;
constexpr Vec2 doorSize{22, 8};

constexpr Color cladding = Color::hex(0x6f86a8);
// The alpha is not transparency here: room() uses it as the share of haze in the blend, 42
// percent.
constexpr Color haze = Color::hex(0xb4cdee, 0.42f);
constexpr Color girder = Color::hex(0x2d4168);

// `standsOut` moves the panel into the room, so that layers on one wall, such as ribs and plinth,
// do not lie in the same plane and flicker.
Shape wallPanel(Vec2 low, Vec2 high, float standsOut = 0) {
    const float z = halfSide - standsOut;
    return face({{low, z}, {low.x, high.y, z}, {high, z}, {high.x, low.y, z}});
}

// Ribbed sheets above a painted plinth, darker toward the roof.
Shape claddingBetween(float left, float right) {
    // The count of ribs is cut to a whole number: a stretch of 9 beside the door gives 11.25, so
    // 11 ribs.
    constexpr float ribStride = 0.8f;
    const Shape sheets = wallPanel({left, 0}, {right, wallHeight});
    const Shape ribs = wallPanel({left + 0.3f, 0}, {left + 0.42f, wallHeight}, 0.03f)
                           .inRow(static_cast<int>((right - left) / ribStride), {ribStride, 0, 0});
    const auto fading = [](Color color) {
        // Brightness falls from 1.25 at the floor to 0.45 at the roof.
        return [color](const Vertex& vertex) {
            return color.shaded(1.25f - 0.8f * vertex.position.y / wallHeight);
        };
    };
    return sheets.painted(fading(cladding)) + ribs.painted(fading(cladding.shaded(0.82f))) +
           wallPanel({left, 0}, {right, 1.5f}, 0.06f).painted(girder) +
           wallPanel({left, 1.5f}, {right, 1.75f}, 0.06f).painted(palette::yellow);
}

// Yellow and black guards are 0.25 high and alternate, three of each, so the stripes fill the
// lowest 1.5 without a gap.
Shape column(float x) {
    const Shape guard = box({0.75f, 0.25f, 0.85f}).at({x, 0.125f, halfSide - 0.3f});
    return box({0.55f, wallHeight, 0.7f}).at({x, wallHeight / 2, halfSide - 0.3f}).painted(girder) +
           guard.inRow(3, {0, 0.5f, 0}).painted(palette::yellow) +
           guard.at({0, 0.25f, 0}).inRow(3, {0, 0.5f, 0}).painted(palette::black);
}

Shape onClosedWalls(const Shape& shape) {
    // The ring of two puts copies at 90 and 270 degrees, and the last turn adds 180. Zero is left
    // free for the wall with the door.
    return shape.turned({0, 90, 0}).inRing(2) + shape.turned({0, 180, 0});
}

Shape closedWall() {
    // Five columns stand at -20, -12, -4, 4 and 12. The corner at +20 is left out because the
    // neighbouring wall brings its own column there.
    return claddingBetween(-halfSide, halfSide) + column(-halfSide).inRow(5, {bayWidth, 0, 0}) +
           box({2 * halfSide, 0.45f, 0.6f}).at({0, 7.2f, halfSide - 0.3f}).painted(girder);
}

Shape doorWall() {
    const float jamb = doorSize.x / 2;
    // The corner column is added after the mirroring, or this wall would have one at both ends and
    // double its neighbour's.
    return (claddingBetween(jamb, halfSide) + column(jamb)).withMirror() + column(-halfSide) +
           wallPanel({-jamb, doorSize.y}, {jamb, wallHeight}).painted(cladding.shaded(0.6f)) +
           box({doorSize.x, 0.7f, 0.7f})
               .at({0, doorSize.y, halfSide - 0.3f})
               .painted(palette::yellow);
}

Shape roof() {
    const Shape truss =
        box({2 * halfSide, 0.5f, 0.4f}).at({0, wallHeight - 0.8f, -halfSide + bayWidth});
    // A sheet faces up, as the floor does, so the ceiling is turned inside out to be seen from
    // below.
    return sheet(Vec2(2 * halfSide)).insideOut().at(worldUp * wallHeight).painted(girder) +
           truss.inRow(4, {0, 0, bayWidth}).painted(cladding);
}

// Hazy, so that a helicopter and its thin blades stand out against it.
Shape room() {
    const Shape shape = doorWall() + onClosedWalls(closedWall()) + roof() + workshop(halfSide);
    return shape.painted([](const Vertex& vertex) { return lerp(vertex.color, haze, haze.a); });
}

// Daylight in the windows, and a strip lamp on every bay.
Shape lights() {
    const Shape pane =
        wallPanel({-18.6f, 4.2f}, {-17.4f, 6.4f}, 0.08f).painted([](const Vertex& vertex) {
            // The blend runs from 0 at the sill to 2.2 / 5 = 0.44 at the top, so a pane never
            // reaches the full zenith colour.
            return lerp(palette::foam, palette::zenith, (vertex.position.y - 4.2f) / 5);
        });
    // Four panes 1.2 wide at steps of 1.34 end at -13.38, clear of the column at -12.
    const Shape windows = pane.inRow(4, {1.34f, 0, 0}).inRow(5, {bayWidth, 0, 0});
    const Shape lamps = box({2.6f, 0.14f, 0.2f})
                            .at({-16, 3.5f, halfSide - 0.2f})
                            .inRow(5, {bayWidth, 0, 0})
                            .painted(palette::sunlight);
    return onClosedWalls(windows + lamps);
}

Surface pictureOn(const Shape& shape, const char* file) {
    const SharedTexture picture = share(*Image::fromSvg(readAsset(file)), {.repeats = false});
    return {share(shape), makeMaterial({.shading = Shading::unlit, .texture = picture})};
}

const Model& hangarModel() {
    const float jamb = doorSize.x / 2;
    // Built on the first call and kept, so a later visit reuses the meshes and pictures.
    static const Model model{
        {{share(room()), makeMaterial()},
         {share(lights()), makeMaterial({.shading = Shading::unlit})},
         pictureOn(sheet(Vec2(2 * halfSide)), "img/garage/floor.svg"),
         pictureOn(wallPanel({-jamb, 0}, {jamb, doorSize.y}), "img/garage/view.svg")}};
    return model;
}

// Narrow screens see more above and below, so that a helicopter still fits between the arrows.
float fieldOfView() {
    constexpr float onWideScreens = 33, narrowestWide = 1.7f;
    const Vec2 screen = device().screenSize();
    // A screen of 1024 by 768 gives 1.7 * 0.75 = 1.275 and so about 42 degrees. At a ratio of 1.7
    // or wider it stays at 33.
    return onWideScreens * std::max(narrowestWide * screen.y / screen.x, 1.0f);
}

}  // namespace

Object& buildHangar() {
    atmosphere() = {.ambient = {0.6f, 0.62f, 0.68f}, .groundBounce = {0.85f, 0.85f, 0.88f}};
    createObject("Hangar").add<MeshView>(hangarModel());

    Object& camera = createObject("Main Camera");
    camera.tag = mainCameraTag;
    camera.add<Camera>({.lens = {.fieldOfView = fieldOfView(), .nearPlane = 1, .farPlane = 100},
                        .clearing = Clearing::solidColor});
    camera.add<SoundListener>();
    // It goes round with the eye, so that the side on view is never the dark one.
    camera.addChild("KeyLight", {.rotation = fromAngles({35, 32, 0})})
        .add<Light>({.intensity = 0.55f});
    return camera;
}

}  // namespace content
