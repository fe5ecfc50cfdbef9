/*
 * Builds a rotor's shapes and the picture of its blur. One blade is modelled along +z and repeated
 * round the y axis. The tail rotor's parts are made in the same upright pose and then tipped over,
 * so that their axis lies along x. The blur is computed pixel by pixel from the angle and the
 * distance to the middle.
 */
#include "content/helicopters/kit/rotor.h"

#include "content/models/kit/solids.h"

namespace content {
namespace {

// Shares of the radius.
constexpr float bladeRoot = 0.12f;
constexpr float tipStart = 0.9f;

// A stretch of blade along +z, between two (distance, chord) pairs.
Shape stretch(Vec2 inner, Vec2 outer, Color color) {
    // Four corners round the blade's profile, blunt at +x and sharp at -x. A chord of 0.3 spans x
    // from 0.15 to -0.15, and its top is 0.054 high, a quarter of the chord in from the blunt
    // edge.
    const auto section = [](Vec2 at) {
        const float half = at.y / 2, thickness = at.y * 0.09f;
        return std::vector<Vec3>{{half, thickness, at.x},
                                 {half / 2, 2 * thickness, at.x},
                                 {-half, 0, at.x},
                                 {half / 2, -thickness / 2, at.x}};
    };
    return skinned({section(inner), section(outer)}).faceted().painted(color);
}

Color blurAt(Vec2 uv, const Rotor& rotor) {
    const Vec2 point = uv * 2.0f - 1.0f;
    const float reach = length(point);
    // Runs from 0 to 1 over the gap between two blades. With four blades a whole turn spans four
    // units and the wrap keeps the fraction, so the pattern repeats at every quarter turn.
    const float behindBlade = 1 - wrap(std::atan2(point.x, -point.y) / (2 * pi) * rotor.blades, 1);
    // Rises over the first 6% of the gap and then fades. The power is 3 for four blades and 5 for
    // two, so the trail takes up a smaller share of a wider gap.
    const float smear =
        smoothStep(0, 0.06f, behindBlade) * std::pow(1 - behindBlade, 1.0f + 8.0f / rotor.blades);
    const float inside = smoothStep(0.05f, bladeRoot, reach) * smoothStep(0, 0.02f, 1 - reach);
    const float onTip = smoothStep(tipStart + 0.02f, tipStart + 0.04f, reach);
    const float alpha = 0.07f + 0.08f * onTip + smear * lerp(0.75f, 0.4f, reach);
    return lerp(palette::black, rotor.tips, onTip).withAlpha(alpha * inside);
}

// Turned so as to spin about the x axis.
Shape onItsSide(Shape upright) {
    return upright.turned({0, 30, 0}).turned({0, 0, 90});
}

}  // namespace

Shape Rotor::head() const {
    const Shape mast =
        lathed({{0.22f, -0.42f}, {0.22f, -0.33f}, {0.08f, -0.3f}, {0.08f, -0.06f}}, 8);
    const Shape cap = lathed({{0.1f, -0.07f}, {0.28f, -0.05f}, {0.26f, 0.08f}, {0, 0.17f}}, 8);
    // At the default radius the grip reaches out to 0.64 while the blade starts at 0.54. The
    // overlap hides the joint.
    const Shape grip = beam({0, 0, 0.2f}, {0, 0.01f, radius * bladeRoot + 0.1f}, 0.11f) +
                       beam({0.1f, -0.34f, 0.16f}, {0.12f, 0, 0.3f}, 0.03f);
    return (mast + grip.inRing(blades)).painted(palette::steel) + cap.painted(palette::silver);
}

Shape Rotor::bladeSet() const {
    const Vec2 root(radius * bladeRoot, chord * 0.4f), shoulder(radius * 0.22f, chord);
    const Vec2 band(radius * tipStart, chord), end(radius, chord * 0.7f);
    return (stretch(root, shoulder, palette::gunmetal) +
            stretch(shoulder, band, palette::gunmetal) + stretch(band, end, tips))
        .inRing(blades);
}

Shape Rotor::sideways() const {
    const Vec2 root(0, chord * 0.6f), band(radius * 0.7f, chord), end(radius, chord);
    const Shape blade = stretch(root, band, palette::gunmetal) + stretch(band, end, tips);
    return onItsSide(blade.inRing(blades)) + sidewaysHub();
}

Shape Rotor::sidewaysHub() const {
    return onItsSide(cylinder(0.08f, 0.24f, 6).painted(palette::silver));
}

Shape Rotor::sidewaysDisc() const {
    return onItsSide(disc(radius * 1.02f, 16).twoSided());
}

SharedMaterial Rotor::blur() const {
    const Image picture = Image::painted(192, 192, [this](Vec2 uv) { return blurAt(uv, *this); });
    return makeMaterial(
        {.blending = Blending::alpha, .texture = share(picture, {.repeats = false})});
}

}  // namespace content
