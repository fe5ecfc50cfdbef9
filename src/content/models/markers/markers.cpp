/*
 * Makes the meshes, materials and pad models that mark places to go. Nearly all sit in a static
 * inside their function, so they are built at the first call and later calls return the same
 * object; `glowing` alone makes a new material each time. Soft edges come from alpha stored in the
 * vertices by `fadingWith`.
 */
#include "content/models/markers/markers.h"

#include "content/models/kit/solids.h"
#include "content/palette.h"
#include "engine/storage/asset_files.h"

namespace content::markers {
namespace {

// Shared by the top and the kerb, so that their rims meet corner for corner.
constexpr int padSides = 24;
constexpr float padVisibleDistance = 600;

Shape padEdge() {
    const Shape kerb = lathed(
        {{padRadius + 0.45f, -0.6f}, {padRadius + 0.35f, 0.02f}, {padRadius, padHeight}}, padSides);
    const Shape lamp =
        cone(0.2f, 0.13f, 0.22f, 5).painted(palette::yellow).at({0, padHeight, padRadius});
    return kerb.painted(palette::silver) + lamp.inRing(8);
}

Model pad(const std::string& picture) {
    // These statics serve all the pads, which differ only in their picture.
    static const SharedMesh top = share(disc(padRadius, padSides).at({0, padHeight, 0}));
    static const SharedMesh edge = share(padEdge());
    const SharedTexture paint = share(*Image::fromSvg(readAsset(picture)), {.repeats = false});
    // The renderer then keeps it through the scenes without pads too, but a flight holds it once.
    paint->leaveToRenderer();
    return {
        .surfaces = {{top, makeMaterial(
                               {.texture = paint, .glow = {0.12f, 0.12f, 0.12f}, .depthBias = 4})},
                     {edge, makeMaterial({.depthBias = 3})}},
        .farLevels = {{150, {top}}},
        .visibleDistance = padVisibleDistance};
}

Shape starShape() {
    constexpr int points = 5;
    // Half of one point of the star. The tip and the notch lie at z = 0 and only the peak stands
    // out, so the front and its half-turned copy close along the rim.
    const Vec3 tip(0, 1, 0), peak(0, 0, -0.3f);
    const Vec3 notch = fromAngles({0, 0, -180.0f / points}) * Vec3(0, 0.5f, 0);
    const Shape point = face({peak, tip, notch}).withMirror();
    Shape front;
    for (int index = 0; index < points; ++index)
        front += point.turned({0, 0, 360.0f * index / points});
    return front.inRing(2);
}

// The function is asked only at vertices, and the alpha between them is blended. A shape therefore
// needs a ring wherever the fade should bend.
Shape fadingWith(const Shape& shape, const std::function<float(Vec3)>& alphaAt) {
    return shape.painted(
        [&](const Vertex& vertex) { return colors::white.withAlpha(alphaAt(vertex.position)); });
}

}  // namespace

const Model& startPad() {
    static const Model model = pad("img/markers/pad.svg");
    return model;
}

const Model& endPad() {
    static const Model model = pad("img/markers/end_pad.svg");
    return model;
}

const Model& hangarPad() {
    static const Model model = pad("img/markers/hangar_pad.svg");
    return model;
}

const SharedMesh& padSolid() {
    // The rim is a slope, 0.2 high and 0.6 wide, instead of a step.
    static const SharedMesh mesh =
        share(lathed({{padRadius + 0.6f, -0.05f}, {padRadius, padHeight}, {0, padHeight}}));
    return mesh;
}

// Too low for a rotor beside the pad to reach into.
const SharedMesh& padTrigger() {
    static const SharedMesh mesh = share(cylinder(padRadius - 1, 1.4f).standing());
    return mesh;
}

const SharedMesh& star() {
    static const SharedMesh mesh = share(starShape());
    return mesh;
}

const SharedMaterial& gold() {
    static const SharedMaterial material = makeMaterial({.color = palette::gold,
                                                         .gloss = 0.6f,
                                                         .glow = palette::gold.shaded(0.4f),
                                                         .fogged = false});
    return material;
}

const SharedMaterial& tarnish() {
    static const SharedMaterial material = makeMaterial({.color = palette::slate, .gloss = 0.3f});
    return material;
}

const SharedMesh& ring() {
    // Added to the radius as well, so that the hole measures exactly 1.
    constexpr float tube = 0.055f;
    // Shaded here and not by the sun, so that it is as bright from behind.
    const auto shade = [](const Vertex& vertex) {
        // Taking the size of z alone makes front and back equal, at 0.96. The top gets 0.92 and
        // the underside 0.6. The paint has to come after the turn, since it reads the final
        // normals.
        return colors::white.shaded(0.76f + 0.2f * std::abs(vertex.normal.z) +
                                    0.16f * vertex.normal.y);
    };
    static const SharedMesh mesh =
        share(torus(1 + tube, tube, 32, 6).turned({90, 0, 0}).painted(shade));
    return mesh;
}

const SharedMesh& ringHalo() {
    // Only the middle ring, at 1.05, passes the test and gets 0.55; the rings at 1.3 and 0.85 get
    // 0.
    static const SharedMesh mesh = share(
        fadingWith(lathed({{1.3f, 0}, {1.05f, 0}, {0.85f, 0}}, 32).turned({90, 0, 0}),
                   [](Vec3 point) { return std::abs(length(point) - 1.05f) < 0.1f ? 0.55f : 0; }));
    return mesh;
}

const SharedMesh& lightColumn() {
    // The ring at 0.3 bends the fade: alpha goes 1, 0.49, 0, and so falls faster near the ground.
    static const SharedMesh mesh = share(fadingWith(
        lathed({{1, 0}, {1, 0.3f}, {1, 1}}, 20), [](Vec3 point) { return square(1 - point.y); }));
    return mesh;
}

const SharedMesh& plumbLine() {
    static const SharedMesh mesh = share(fadingWith(lathed({{1, -1}, {1, -0.5f}, {1, 0}}, 8),
                                                    [](Vec3 point) { return 1 + point.y; }));
    return mesh;
}

SharedMaterial glowing(Color color) {
    // Two-sided because columns and bands are open shells, whose far wall is seen from within.
    return makeMaterial({.shading = Shading::unlit,
                         .blending = Blending::alpha,
                         .color = color,
                         .twoSided = true,
                         .fogged = false});
}

// A band round a pad's rim, soft at its edges, so that it still shows when seen almost edge-on.
const SharedMesh& landingHoop() {
    constexpr float halfHeight = 0.1f;
    // Alpha is 0, 1, 0 from edge to edge. Without the middle ring the whole band would be
    // invisible.
    static const SharedMesh mesh =
        share(fadingWith(lathed({{1, -halfHeight}, {1, 0}, {1, halfHeight}}, 64),
                         [](Vec3 point) { return 1 - std::abs(point.y) / halfHeight; }));
    return mesh;
}

const SharedMesh& beaconHoop() {
    static const SharedMesh mesh = share(torus(1, 0.07f, 16, 3));
    return mesh;
}

}  // namespace content::markers
