// The dam and the bridge, with the marina and the power line that the dam has brought.
#include "content/maps/canyon/making.h"
#include "content/maps/scenery/furnishings.h"
#include "content/models/buildings/harbour_works.h"
#include "content/models/desert/desert_works.h"
#include "content/models/desert/frontier_buildings.h"
#include "engine/render/effects/particle_emitter.h"
#include "engine/render/mesh_view.h"
#include "engine/render/stock_textures.h"
#include "game/world/decoration/texture_animators.h"

namespace content::canyon {
namespace {

using namespace palette;
using namespace places;

// Down to the river's bed.
constexpr float damHeight = deckLevel - tailwaterLevel + 5;

// Everything is placed from the marina's own frame: the shore is 42 behind it, the jetty runs
// along its z axis, and the moored boats lie 12 apart beside the jetty, turned across it.
void addMarina(Scenery& scenery) {
    const Place shore = scenery.onGround(marina.ahead(-42));
    scenery.addTrack({shore, {150, 0, 700}, junctions::damTurn}, 6, dust);
    scenery.add(storefront({12, 7, 14}, scenery.random), shore.toTheRight(14).above(0.5f));
    scenery.add(jetty(70), marina.moved({0, 1.4f, -22}));
    for (const float out : {22, 34, 46})
        scenery.add({.trim = fishingBoat(anyCarPaint(scenery.random)).scaled(0.7f)},
                    marina.moved({7, 0, out}).turned(90));
    // The x offset serves as the turn too, so the boats start out at headings -70, 60 and 10 from
    // the reservoir's own.
    for (const Vec3 offset : {Vec3{-70, 0, 30}, {60, 0, 70}, {10, 0, -110}})
        scenery.movers.push_back({"Boat", reservoir.shifted(offset).turned(offset.x),
                                  share(sailingBoat(anyCarPaint(scenery.random))),
                                  Motion::drifting});
}

SharedTexture whiteWater() {
    return share(Image::painted(64, 64, [](Vec2 uv) {
        // Cutting uv.x * 32 down to a whole number gives 32 columns, two pixels wide. Each column
        // seeds its own generator, so all its pixels share one phase and the picture comes out the
        // same in each run.
        const float phase = Random(static_cast<std::uint64_t>(uv.x * 32)).fraction();
        // The sine makes one full turn from top to bottom, so the picture repeats downward without
        // a seam. The share of foam swings between 0.25 and 0.95.
        return lerp(lerp(deepWater, shallowWater, 0.5f), foam,
                    0.6f + 0.35f * std::sin(2 * pi * (uv.y + phase)))
            .shaded(0.9f);
    }));
}

// The colour starts and ends at zero alpha, so puffs neither pop up nor vanish at once. At 6 a
// second, living 2 to 3 seconds, some 12 to 18 are in the air together.
ParticleEffect mist() {
    return {.material = makeMaterial({.blending = Blending::alpha, .texture = stock::puff()}),
            .rate = 6,
            .ringRadius = {0, spillwayWidth / 2},
            .speed = {2, 5},
            .life = {2, 3},
            .size = {8, 12},
            .growth = 1.8f,
            .colors = {foam.withAlpha(0), foam.withAlpha(0.7f), foam.withAlpha(0)}};
}

}  // namespace

void addCrossings(Scenery& scenery) {
    // Makes the models 8 longer than the bridges in the road graph, so that their ends are buried
    // and not flush with the slope.
    constexpr float intoTheBanks = 8;
    scenery.add(dam(damLength + intoTheBanks, damHeight), damCrest);
    scenery.add(
        deckArchBridge({.length = bridgeLength + intoTheBanks, .span = 160, .drop = 48}, teal),
        bridgeDeck);
    addMarina(scenery);
    addPowerLine(scenery, {{70, 0, 560}, {330, 0, 600}, {490, 0, 480}, {485, 0, -90}});
    addPowerLine(scenery, {{-280, 0, 560}, {-660, 0, 470}, {-790, 0, 260}, {-900, 0, 60}});
}

// Made as live objects and not through the scenery, and called with the rest of the water. The
// line comes from the same height as the dam and is in the dam's frame, so both must keep sharing
// damHeight and damCrest.
void addSpillway() {
    const Path line = spillwayOf(damHeight);
    const Vec3 half(spillwayWidth / 2, 0, 0);
    Shape sheet;
    // Joins each point to the one before, so a line of n points gives n - 1 strips, all as wide as
    // the spillway.
    for (std::size_t i = 1; i < line.size(); ++i)
        sheet += face({line[i] - half, line[i - 1] - half, line[i - 1] + half, line[i] + half});
    Object& spillway = createObject("Spillway", damCrest.pose());
    spillway.add<MeshView>(share(sheet),
                           makeMaterial({.texture = whiteWater(), .tiling = {1, -1}}));
    spillway.add<TextureAnimatorCascade>().Speed.x = 1.2f;
    // A child of the spillway, so the line's last point can be used as it is, raised by 5.
    Object& spray = spillway.addChild("Spray", {.position = line.back() + worldUp * 5.0f});
    spray.add<ParticleEmitter>(mist());
}

}  // namespace content::canyon
