/*
 * Models two road bridges that share one deck with parapets and piers, and differ in what rises
 * above it. Symmetrical parts are built once, then withMirror copies them across the road and
 * inRing(2) gives them a half turn to the other end.
 */
#include "content/models/buildings/bridges.h"

namespace content {
namespace {

using namespace palette;

Prop deckOnPiers(const BridgeSize& size, Color paint) {
    constexpr float thickness = 1.6f, pierDepth = 4;
    const Shape deck =
        box({size.width, thickness, size.length}).at({0, -thickness / 2, 0}).painted(concrete);
    const Shape parapet =
        box({0.6f, 2.2f, size.length}).at({size.width / 2, -0.1f, 0}).painted(paint);
    // The pier's top meets the underside of the deck. Its centre lies half its depth beyond the
    // span, so a span of 60 puts it at 32 and leaves exactly 60 clear between the inner faces.
    const Shape pier = block({size.width + 4, size.drop - thickness, pierDepth}, concrete)
                           .at({0, -size.drop, (size.span + pierDepth) / 2});
    return {.body = deck + (parapet + pier).inRing(2)};
}

}  // namespace

Prop archBridge(const BridgeSize& size, Color paint) {
    constexpr int panels = 10;
    const float rise = size.span / 4, side = size.width / 2 + 0.6f;
    const auto archAt = [&](int joint) {
        const float along = 2.0f * joint / panels - 1;
        return Vec3(side, rise * (1 - along * along) - 1, along * (size.span / 2 + 2));
    };
    Prop prop = deckOnPiers(size, white);
    for (int joint = 1; joint <= panels; ++joint) {
        const Vec3 top = archAt(joint);
        prop.body += beam(archAt(joint - 1), top, 1.5f).withMirror().painted(paint);
        if (joint < panels) prop.trim += strut(flat(top), top, 0.35f).withMirror().painted(white);
        // Braces join the arches only where they are high, so the road below stays open. With a
        // span of 80 the limit is 15, which joints 3 to 7 pass.
        if (top.y > rise * 0.75f)
            prop.body += strut(top, {-side, top.y, top.z}, 0.9f).painted(paint);
    }
    return prop;
}

Prop cableBridge(const BridgeSize& size, Color paint) {
    constexpr float height = 38;
    const float side = size.width / 2 + 1.4f, portal = size.span / 2 + 2;
    Shape half = block({2.2f, height + 2, 2.6f}, paint).at({side, -2, portal}).withMirror();
    half +=
        box({2 * side, 2.2f, 2}).at({0, height - 14, portal}).inRow(2, {0, 11, 0}).painted(paint);
    // Negative reaches lead toward the middle, positive ones toward the shore, and longer cables
    // start higher. The reaches are fixed, so the deck must be at least 80 longer than the span
    // for the outermost to end on it.
    for (const float reach : {-42, -30, -18, 16, 27, 38}) {
        half += strut({side, height - 11 + std::abs(reach) / 4, portal},
                      {size.width / 2, 1, portal + reach}, 0.32f)
                    .withMirror()
                    .painted(white);
    }
    Prop prop = deckOnPiers(size, paint);
    prop.body += half.inRing(2);
    return prop;
}

}  // namespace content
