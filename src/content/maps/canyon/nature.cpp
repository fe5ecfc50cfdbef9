// The colours of the canyon's ground, and what grows and lies on it.
#include "content/maps/canyon/making.h"
#include "content/maps/land/noise.h"
#include "content/maps/stage/water.h"
#include "content/models/nature/rocks.h"

namespace content::canyon {
namespace {

using namespace palette;

constexpr Color redEarth = Color::hex(0xd07a48);
constexpr Color paleSand = Color::hex(0xf0cd92);

// From 0 on bare ground to 1 in the thick of the scrub.
float scrubAt(Vec2 point) {
    return smoothStep(-0.05f, 0.45f, Noise{190, 3, 25}(point));
}

// 1 in the bed of a dry stream, and 0 away from it.
float washAt(Vec2 point) {
    return smoothStep(0.035f, 0.008f, std::abs(Noise{520, 3, 26}(point)));
}

bool isOnFloor(const GroundSample& ground) {
    return ground.height < tailwaterLevel + 8;
}

Color plainColor(Vec2 point, float mottle) {
    const float drifts = Noise{330, 3, 27}(point) + 0.1f * mottle;
    const Color earth = lerp(lerp(redEarth, ochre, smoothStep(-0.3f, 0.05f, drifts)), paleSand,
                             0.7f * smoothStep(0.25f, 0.5f, drifts));
    return lerp(lerp(earth, sage, scrubAt(point) * (0.38f + 0.3f * mottle)), paleSand,
                0.75f * washAt(point));
}

// In beds by height, as strong as `banding` says.
Color screeColor(float height, float mottle, float banding) {
    const float bed = banding * std::sin(height * 0.55f + mottle);
    return lerp(redRock, redEarth, 0.4f + 0.6f * bed);
}

Color floorColor(const GroundSample& ground, float dry, float mottle) {
    const Color green = lerp(grass, sage, 0.45f + mottle);
    return lerp(
        paleSand, green,
        smoothStep(0.7f, 1.6f, dry) * smoothStep(-0.4f, -0.1f, Noise{70, 2, 28}(ground.point)));
}

void growOnFloor(Scenery& scenery, Vec2 point) {
    Random& random = scenery.random;
    if (random.chance(0.3f)) {
        scenery.plant(random.chance(0.6f) ? TreeKind::birch : TreeKind::palm, point);
    } else if (random.chance(0.35f)) {
        scenery.plant(TreeKind::bush, point);
    }
}

void growOnPlain(Scenery& scenery, Vec2 point) {
    Random& random = scenery.random;
    const float scrub = scrubAt(point);
    if (random.chance(0.025f + 0.06f * scrub)) {
        scenery.plant(TreeKind::saguaro, point, 1.1f);
    } else if (random.chance(0.03f * scrub + 0.12f * washAt(point))) {
        scenery.plant(TreeKind::juniper, point, 1.1f);
    } else if (random.chance(0.05f + 0.25f * scrub)) {
        scenery.plant(random.chance(0.2f) ? TreeKind::pricklyPear : TreeKind::sagebrush, point);
    }
}

void growWild(Scenery& scenery, Vec2 point) {
    constexpr float screeSteepness = 0.22f;
    if (!scenery.isFree(point)) return;
    Random& random = scenery.random;
    const GroundSample ground = sampleOf(*scenery.ground, point);
    const float dry = ground.height - waterLevelAt(point.y);
    if (dry < 1.2f) return;
    if (random.chance(ground.steepness > screeSteepness || isOnFloor(ground) ? 0.03f : 0.006f)) {
        scenery.add({.trim = crag(random.between(3.0f, 9.0f),
                                  lerp(redRock, ochre, random.between(0.0f, 0.5f)), random)},
                    scenery.onGround(point, random.around(180)));
    } else if (dry < 3.5f) {
        growOnFloor(scenery, point);
    } else if (ground.steepness < 2 * screeSteepness) {
        growOnPlain(scenery, point);
    }
}

// `mottle` is fine noise, in about [-1, 1].
Color landColor(const GroundSample& ground, float mottle, float banding) {
    const float dry = ground.height - waterLevelAt(ground.point.y);
    if (dry < 0) return lerp(bedColor(-dry * 1.3f), teal, 0.35f * smoothStep(0, -3, dry));
    if (isOnFloor(ground)) return floorColor(ground, dry, mottle).shaded(1 + 0.05f * mottle);
    const Color land =
        lerp(plainColor(ground.point, mottle), screeColor(ground.height, mottle, banding),
             smoothStep(0.1f, 0.36f, ground.steepness));
    return lerp(cream, land, smoothStep(0.8f, 2.2f, dry)).shaded(1 + 0.05f * mottle);
}

}  // namespace

Color groundColor(const GroundSample& ground) {
    return landColor(ground, Noise{22, 2, 29}(ground.point), 1);
}

// A facet stands for a stretch of land some 50 m across, and its corners differ in height by a few
// metres: with the mottle and the scree's beds, each one would take a tone of its own.
Color distantColor(const GroundSample& ground) {
    return landColor(ground, 0, 0);
}

void addWilds(Scenery& scenery) {
    scenery.scatter({Place{}, Vec2(mapSide)}, 11, [&](Vec2 point) { growWild(scenery, point); });
}

}  // namespace content::canyon
