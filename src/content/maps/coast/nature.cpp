// The colours of the coast's ground, and its woods and rocks.
#include "content/maps/coast/making.h"
#include "content/maps/land/noise.h"
#include "content/maps/stage/water.h"
#include "content/models/buildings/airfield.h"
#include "content/models/nature/rocks.h"
#include "engine/math/curve.h"

namespace content::coast {
namespace {

using namespace palette;
using namespace places;

// Heights in metres. The tree line is a fade: woodedness thins the woods from 110 to 170, and
// growWild stops planting at that same 170.
constexpr float treeLine = 150;
constexpr float snowLine = 215;
constexpr float tooSteepForSoil = 0.85f;
constexpr Color stone = lerp(rock, dust, 0.2f);

// The wood tint comes from the same woodedness that growWild uses to place trees, so leaf-coloured
// ground and trees stay together when either is tuned.
Color greenAt(const GroundSample& ground, float mottle) {
    const Color lush = lerp(grass, meadow, 0.4f + 1.1f * Noise{170, 2, 11}(ground.point));
    const Color alpine = lerp(lush, lerp(meadow, olive, 0.55f), smoothStep(80, 170, ground.height));
    return lerp(alpine, lerp(leaf, pine, 0.55f), woodedness(ground)).shaded(1 + 0.07f * mottle);
}

Color withRockAndSnow(Color color, const GroundSample& ground, float mottle) {
    // Height counts as extra steepness, from nothing at 120 m to 0.5 at the snow line. With no
    // mottle, a slope of 0.4 stays green at 100 m, but at 215 m it reaches 0.9 and is wholly
    // stone.
    const float bare = ground.steepness + 0.2f * mottle +
                       0.5f * smoothStep(treeLine - 30, snowLine, ground.height);
    const float strata = std::sin(ground.height * 0.35f + 5 * mottle);
    color = lerp(color, stone.shaded(0.92f + 0.07f * strata + 0.1f * mottle),
                 smoothStep(tooSteepForSoil - 0.15f, tooSteepForSoil + 0.05f, bare));
    // Snow goes on last, so it covers stone too. Steep ground needs more height to hold it: with
    // no mottle it starts at 193 m on the level, at 215 m on a slope of 1 and at 237 m on a slope
    // of 2.
    return lerp(color, snow,
                smoothStep(snowLine, snowLine + 10,
                           ground.height + 40 * mottle - 22 * (ground.steepness - 1)));
}

TreeKind kindAt(const GroundSample& ground, Random& random) {
    // Height 40 is neutral and each 45 m above it adds 1 in favour of pines. The random part mixes
    // the kinds along the border instead of drawing a line.
    const float conifers =
        Noise{200, 1, 13}(ground.point) + (ground.height - 40) / 45 + random.around(0.4f);
    if (conifers > 0) return TreeKind::pine;
    return random.chance(0.3f) ? TreeKind::birch : TreeKind::oak;
}

void growWild(Scenery& scenery, Vec2 point) {
    constexpr float loneTrees = 0.018f, loneBushes = 0.014f, loneRocks = 0.02f;
    Random& random = scenery.random;
    if (!scenery.isFree(point)) return;
    const GroundSample ground = sampleOf(*scenery.ground, point);
    // Measured from the nearest water, not from the sea: where the river stands at 10, nothing
    // grows below 12.5.
    if (ground.height < waterLevelAt(point) + 2.5f) return;
    // A slope over 0.5 that draws no rock falls through to the tests below, so it can still carry
    // a tree up to 0.85.
    if (ground.steepness > 0.5f && random.chance(loneRocks)) {
        scenery.add({.trim = crag(random.between(4.0f, 10.0f), stone, random)},
                    scenery.onGround(point).above(-1));
    } else if (ground.steepness > tooSteepForSoil || ground.height > treeLine + 20) {
        return;
    } else if (random.chance(woodedness(ground) + loneTrees)) {
        // The lone-tree share is added to the woodedness, so open land gets a tree at about 1 free
        // point in 55. Bushes are tried where this draw fails, which keeps them mostly to open
        // ground.
        scenery.plant(kindAt(ground, random), point, 1.15f);
    } else if (random.chance(loneBushes)) {
        scenery.plant(TreeKind::bush, point);
    }
}

// The height field is too coarse for crags, so they are set into its steepest slopes.
void addOutcrop(Scenery& scenery, Vec2 point) {
    const GroundSample ground = sampleOf(*scenery.ground, point);
    // A steepness of 1 is 45 degrees.
    if (ground.steepness < 1 || ground.height > snowLine || ground.height < 6) return;
    const float size = scenery.random.between(14.0f, 30.0f) * lerp(0.55f, 1, ground.height / 70);
    // Crags shrink towards low ground: at 35 m the factor is 0.775, so a draw of 20 gives 15.5.
    // The foot is sunk by an eighth or so of the size, to hide its base in the slope.
    const Place foot = scenery.onGround(point, scenery.random.around(180)).above(-size * 0.12f);
    if (scenery.isFree(Plot(foot, size * 0.8f)))
        scenery.add({.trim = crag(size, stone, scenery.random)}, foot);
}

// Crags flank its drop, all below its floor.
void addLedge(Scenery& scenery) {
    constexpr float radius = 33, stride = 22;
    scenery.patches.push_back({{mountainLedge, 30}, lerp(stone, dust, 0.3f), 8});
    // Eleven bearings, each with two crags. The lower one is turned half a stride, 11 degrees, so
    // that it fills the gap between its upper neighbours.
    for (float bearing = -110; bearing <= 110; bearing += stride) {
        for (const float down : {0, 1}) {
            const Place foot = mountainLedge.turned(bearing + down * stride / 2)
                                   .ahead(radius + 4 * down)
                                   .above(-15 - 15 * down);
            scenery.add({.trim = crag(scenery.random.between(15.0f, 20.0f), stone, scenery.random)},
                        foot);
        }
    }
    // Taken before addWilds scatters anything, so that outcrops and trees find the ledge occupied.
    scenery.take({mountainLedge, 55});
}

// The woods go on for a way beyond the edge.
void plantBeyondEdge(Scenery& scenery, Vec2 point) {
    if (std::max(std::abs(point.x), std::abs(point.y)) < mapSide / 2) return;
    // Steepness is left at 0 because woodedness doesn't read it.
    const GroundSample ground{point, distantHeight(point), 0};
    if (ground.height > 10 && scenery.random.chance(woodedness(ground))) {
        // The foot is set 4 m low, since the coarse facets out there can lie below the height at
        // this point.
        scenery.trees.push_back({atHeight(point, ground.height - 4),
                                 static_cast<int>(TreeKind::pine),
                                 scenery.random.between(1.7f, 2.3f)});
    }
}

}  // namespace

float waterLevelAt(Vec2 point) {
    // Built on the first call and kept. Initialising a local static is thread-safe, which matters
    // as ground colours are worked out on several threads.
    static const Curve byNorthing = heightByNorthing(river());
    constexpr float valleyWest = -690, valleyEast = -150;
    return point.x > valleyWest && point.x < valleyEast ? byNorthing(point.y) : seaLevel;
}

float woodedness(const GroundSample& ground) {
    const Vec2 point = ground.point;
    const float west = smoothStep(-430, -620, point.x) * smoothStep(-520, -330, point.y);
    const float slopes = smoothStep(38, 60, ground.height);
    // The stronger of the two causes counts, not their sum, and the tree line then wears it away.
    const float likelihood = std::max(0.62f * west, 0.48f * slopes) -
                             smoothStep(treeLine - 40, treeLine + 20, ground.height);
    const float seaside = smoothStep(-480, -580, point.y);
    const float clearing = smoothStep(75, 45, distance(point, forestClearing.spot()));
    // With no noise, the west's 0.62 and the slopes' 0.48 both pass 0.42 and are full wood, while
    // open land needs a noise above 0.4 to start a copse. The clearing takes off 2, leaving -1.38
    // at its middle before noise.
    return smoothStep(0.3f, 0.42f,
                      likelihood + 0.75f * Noise{210, 3, 12}(point)-2 * clearing - seaside);
}

Color groundColor(const GroundSample& ground) {
    const float water = waterLevelAt(ground.point), dry = ground.height - water;
    if (dry < 0) return bedColor(-dry * (water > seaLevel ? 1.4f : 1));
    const float mottle = Noise{26, 2, 10}(ground.point);
    // South of the river's inlet the beach is wide, with sand up to about 3.6 m above the water;
    // along river and lake it is a strip of about 1.2 m.
    const float beachHeight = ground.point.y < seaInlet ? 3.6f : 1.2f;
    const Color land =
        lerp(sand, greenAt(ground, mottle),
             smoothStep(beachHeight - 0.5f, beachHeight + 0.3f, dry + 0.6f * mottle));
    // Rock is laid over the sand as well as the green, so steep shores are stony. The foam is gone
    // 0.3 m above the water.
    return lerp(foam, withRockAndSnow(land, ground, mottle), smoothStep(0, 0.3f, dry));
}

Color distantColor(const GroundSample& ground) {
    if (ground.height < seaLevel) return deepBed;
    // Facets are flatter than the crags that they stand for.
    const Color bare = groundColor({ground.point, ground.height, ground.steepness * 1.5f});
    // Stands in for trees, which plantBeyondEdge sets no further than 250 m past the edge.
    return lerp(bare, pine.shaded(0.9f), 0.8f * woodedness(ground));
}

// Land that must stay open is taken first, because the scattered outcrops and plants ask isFree as
// they go.
void addWilds(Scenery& scenery) {
    scenery.take({forestClearing, 48});
    scenery.addTrack({forestClearing, {-850, 0, 330}, forest, {-830, 0, 160}, {-790, 0, 105}}, 5,
                     lerp(soil, sand, 0.4f));
    scenery.add(watchtower(28, wood), lookoutTower);
    scenery.take({lookoutTower, 22});
    addLedge(scenery);
    const auto allOver = [&](float side, float spacing, void (*add)(Scenery&, Vec2)) {
        scenery.scatter({Place{}, Vec2(side)}, spacing, [&](Vec2 point) { add(scenery, point); });
    };
    allOver(mapSide, 27, addOutcrop);

    allOver(mapSide, 10, growWild);
    allOver(mapSide + 500, 22, plantBeyondEdge);
}

}  // namespace content::coast
