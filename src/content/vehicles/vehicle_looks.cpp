/*
 * Turns coachwork into models that all share three materials, each made on first use and then
 * kept. The finish of a part is written into its texture coordinates, so paint, glass and matt
 * parts can be merged into one mesh. Driving and parked vehicles go through the same assembly and
 * differ in who supplies the near wheels and whether there is a shadow.
 */
#include "content/vehicles/vehicle_looks.h"

namespace content {
namespace {

// Beyond the first distance the details and true wheels give way to plain wheels merged into the
// body; beyond the second the lamps go too.
constexpr float detailsWithin = 55;
constexpr float lampsWithin = 140;

// One material serves all three: each is a texel whose alpha is its gloss.
enum Finish { matt, paint, glass, finishCount };

const SharedMaterial& bodyMaterial() {
    static const SharedMaterial material = [] {
        // Glass is not set below: it keeps the alpha of the white fill.
        Image finishes(finishCount, 1, colors::white);
        finishes.set(matt, 0, colors::white.withAlpha(0));
        finishes.set(paint, 0, colors::white.withAlpha(0.4f));
        // Smoothing or mipmaps would mix neighbouring texels and give one finish some of another's
        // gloss.
        return makeMaterial(
            {.texture = share(finishes, {.mipmaps = false, .smooth = false}), .gloss = 0.9f});
    }();
    return material;
}

const SharedMaterial& lampMaterial() {
    static const SharedMaterial material = makeMaterial({.shading = Shading::unlit});
    return material;
}

const SharedMaterial& shadowMaterial() {
    const auto darkness = [](Vec2 point) {
        // Zero inside a central rectangle, growing to 1 at the edges. At the middle of a side, 1 -
        // 0.45 = 0.55, and 0.55 / 0.55 = 1, where the darkness has fallen from 0.6 to nothing, so
        // the sheet's border does not show.
        const Vec2 beyond =
            glm::max(glm::abs(point - 0.5f) * 2.0f - Vec2(0.45f, 0.65f), 0.0f) / Vec2(0.55f, 0.35f);
        return colors::black.withAlpha(0.6f * smoothStep(1, 0.2f, length(beyond)));
    };
    static const SharedMaterial material =
        makeMaterial({.shading = Shading::unlit,
                      .blending = Blending::alpha,
                      .texture = share(Image::painted(32, 32, darkness), {.repeats = false}),
                      .depthBias = 4});
    return material;
}

Shape finished(Shape shape, Finish finish) {
    // Every vertex gets the centre of one texel: u is 1/6 for matt, 1/2 for paint and 5/6 for
    // glass. Coordinates the shape had before are lost.
    for (Vertex& vertex : shape.vertices)
        vertex.uv = {(0.5f + int{finish}) / int{finishCount}, 0.5f};
    return shape;
}

Shape bodyOf(const Coachwork& vehicle) {
    return finished(vehicle.paint, paint) + finished(vehicle.glass, glass) +
           finished(vehicle.matt, matt);
}

Shape fourOf(const Shape& wheel, const Coachwork& vehicle) {
    // A tracked vehicle gets no wheels here, near or far.
    if (vehicle.isTracked) return {};
    return finished(
        wheel.at(vehicle.hub()).inRow(2, -worldForward * vehicle.wheelbase).withMirror(), matt);
}

SharedMesh shareIfAny(Shape shape) {
    return shape.indices.empty() ? nullptr : share(std::move(shape));
}

// The near mesh takes the wheels it is given, while the far one always makes its own plain ones.
// The meshes of a far level follow the order of the surfaces, so an absent shadow or set of lamps
// is passed as null and keeps its place.
Model modelOf(const Coachwork& vehicle, const Shape& nearWheels, const SharedMesh& shadow) {
    const Shape body = bodyOf(vehicle);
    const SharedMesh near = share(body + finished(vehicle.details, matt) + nearWheels);
    const SharedMesh far = share(body + fourOf(plainWheel(vehicle.wheelRadius), vehicle));
    const SharedMesh lamps = shareIfAny(vehicle.lamps);
    return {
        .surfaces = {{near, bodyMaterial()}, {shadow, shadowMaterial()}, {lamps, lampMaterial()}},
        .farLevels = {{detailsWithin, {far, shadow, lamps}}, {lampsWithin, {far, shadow}}}};
}

}  // namespace

Model bodyModel(const Coachwork& vehicle) {
    // No near wheels are passed, since those of a driving vehicle are models of their own. The
    // sheet is 1.5 larger each way than the vehicle, which leaves room for the soft edge.
    return modelOf(vehicle, {}, share(sheet(onMap(vehicle.size) + 1.5f).at({0, 0.12f, 0})));
}

// It shows a little beyond where the body's own plain wheels begin, so that there is never a gap.
Model wheelModel(const Coachwork& vehicle, bool onTheRight) {
    // One wheel shape serves both sides; a negative x scale mirrors it for the left.
    const Shape shape =
        finished(wheel(vehicle.wheelRadius), matt).scaled({onTheRight ? 1 : -1, 1, 1});
    return {.surfaces = {{share(shape), bodyMaterial()}},
            .visibleDistance = detailsWithin + vehicle.size.z};
}

Model parkedModel(const Coachwork& vehicle) {
    return modelOf(vehicle, fourOf(wheel(vehicle.wheelRadius), vehicle), nullptr);
}

Model vehicleMaterials() {
    return {.surfaces = {
                {nullptr, bodyMaterial()}, {nullptr, shadowMaterial()}, {nullptr, lampMaterial()}}};
}

}  // namespace content
