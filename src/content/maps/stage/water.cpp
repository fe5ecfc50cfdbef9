/*
 * Makes two kinds of water, each a translucent surface with trigger boxes hanging below it. Still
 * water is a single sheet with one box. A river is a ribbon baked by RiverTool from control
 * points, with a chain of boxes along its course. The bed's colour is worked out separately, from
 * depth alone.
 */
#include "content/maps/stage/water.h"

#include "content/models/kit/solids.h"
#include "content/palette.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_view.h"
#include "game/core/state/layers.h"
#include "game/world/river/river_tool.h"

namespace content {
namespace {

constexpr Color waterColor =
    lerp(palette::deepWater, palette::shallowWater, 0.25f).withAlpha(0.45f);

// Well beyond the reach of any chain.
constexpr float volumeDepth = 40;

SharedMaterial waterMaterial() {
    return makeMaterial({.shading = Shading::water, .blending = Blending::alpha});
}

Object& createWater(const char* name, const Pose& pose = {}) {
    Object& water = createObject(name, pose);
    water.layer = layers::water;
    return water;
}

// Lowered by half its depth, so that the top of the box is level with the surface and not 20 m
// above it.
void addVolume(Object& surface, Vec2 size) {
    surface.add<Collider>({.shape = BoxShape{atHeight(size, volumeDepth)},
                           .centre = {0, -volumeDepth / 2, 0},
                           .trigger = true});
}

}  // namespace

void addStillWater(const char* name, const Plot& surface) {
    Object& water = createWater(name, surface.centre().pose());
    water.add<MeshView>(share(sheet(surface.size()).painted(waterColor)), waterMaterial());
    addVolume(water, surface.size());
}

void addRiver(const Path& middle, float width) {
    constexpr float underBanks = 6, volumeLength = 50;
    Object& river = createWater("River");
    auto& tool = river.add<RiverTool>();
    tool.init();
    tool.mat = waterMaterial();
    tool.Smoothness = 0;
    tool.segment = 1;
    tool.MeshWidth = underBanks;
    for (const Vec3 point : middle) {
        // The scale carries the river's half width at this point.
        Object& control = river.addChild("Point", {.position = point, .scale = Vec3(width / 2)});
        control.add<CurvePoint>().color = waterColor;
        tool.points.push_back(&control);
    }
    // Baked last, once the settings and all the points are in place.
    tool.bake();

    // The boxes are straight, so the course is cut into pieces of about 50 m to follow its bends.
    // A course with fewer than two joints gets no box.
    const Path joints = resampled(middle, volumeLength);
    for (std::size_t i = 1; i < joints.size(); ++i) {
        // The strip has no width of its own; the width is added below, along with 6 m of length.
        // In a river 20 m wide, a reach of 50 m gets a box of 20 by 56 m, which overlaps its
        // neighbours and closes the gaps at bends.
        const Plot reach = Plot::strip(joints[i - 1], joints[i], 0);
        addVolume(river.addChild("Reach", reach.centre().pose()),
                  reach.size() + Vec2(width, underBanks));
    }
}

// Foam fades out between 0.1 and 1.6 m, while the deep colour comes in over 17 m. At 0.85 m the
// foam is half gone and deepBed has under 1%; at 8.5 m deepBed has half, and from 17 m on it is
// all there is.
Color bedColor(float depth) {
    using namespace palette;
    const Color shallows =
        lerp(foam, lerp(shallowWater, sand, 0.2f), smoothStep(0.1f, 1.6f, depth));
    return lerp(shallows, deepBed, smoothStep(0, 17, depth));
}

}  // namespace content
