// The canyon's walls, and the mesas, arches and hoodoos.
#include "content/maps/canyon/making.h"
#include "content/maps/land/noise.h"
#include "content/models/desert/sandstone.h"

namespace content::canyon {
namespace {

using namespace places;

// The wall is drawn over ribs, each of which looks out from the river: down its left bank, round
// its end and back up the right.
std::vector<Place> ribs() {
    // The first is the distance between ribs along the river, the second the degrees between them
    // round its end.
    constexpr float spacing = 22, strideRoundEnd = 18;
    const Path line = resampled(river(), spacing);
    // The wall has to start at the dam, so a place below its crest, at the level of the tailwater
    // and looking south, goes before the river's own points.
    std::vector<Place> downstream{
        {{damCrest.position.x, tailwaterLevel, damCrest.position.z}, 180}};
    for (std::size_t i = 0; i < line.size(); ++i)
        downstream.push_back({line[i], headingOf(directionAt(line, i))});
    std::vector<Place> all;
    for (const Place& place : downstream) all.push_back(place.turned(-90));
    // Nine ribs, from -72 to 72 degrees. Those at -90 and 90 are left out, since the last rib of
    // the left bank and the first of the right already stand there.
    for (float turn = strideRoundEnd - 90; turn < 90; turn += strideRoundEnd)
        all.push_back(downstream.back().turned(turn));
    // Backwards, so that neighbours in the list are neighbours along the wall: faceOver joins each
    // rib to the one before it.
    for (auto place = downstream.rbegin(); place != downstream.rend(); ++place)
        all.push_back(place->turned(90));
    return all;
}

// Scree, a cliff, a ledge, another cliff and the caprock. Each cliff has buttresses of its own.
Path wallAt(const Place& rib, Random& random) {
    const float water = rib.position.y, widening = wideningAt(water);
    // The noise is read at the foot of the slope, so ribs close to each other jut out by similar
    // amounts and form buttresses. The random part, up to 5, roughens each rib by itself.
    const auto jut = [&](std::uint32_t seed) {
        return 17 * Noise{75, 2, seed}.ridges(rib.ahead(slopeFoot).spot()) +
               random.between(0.0f, 5.0f);
    };
    // The upper cliff may come forward by at most 12 more than the lower. Its foot is then at 81 -
    // lower, still 6 behind the ledge's edge at 75 - lower, so the ledge never vanishes.
    const float lower = jut(31), upper = std::min(jut(32), lower + 12);
    const float scree = random.between(0.12f, 0.2f), ledge = random.between(0.52f, 0.58f);
    // Distance from the river, and height as a share of the way from water to plain. Above water
    // at 24 that way is 86: the caprock's edge comes to 111, a little over the plain's 110, and
    // its back to 109.7, just under the ground, which hides the seam.
    const Vec2 profile[] = {{58 - lower, 0},      {71 - lower, scree},
                            {75 - lower, ledge},  {93 - upper, ledge + 0.08f},
                            {97 - upper, 1.012f}, {caprockEnd, 0.997f}};
    Path wall;
    for (const Vec2 step : profile)
        wall.push_back(rib.ahead(step.x + widening).above((plainLevel - water) * step.y));
    return wall;
}

// Every profile needs as many points as the first, since the points are paired by index. Fewer
// than two profiles give an empty shape.
Shape faceOver(const std::vector<Path>& profiles) {
    Shape wall;
    for (std::size_t rib = 1; rib < profiles.size(); ++rib) {
        const Path &left = profiles[rib - 1], &right = profiles[rib];
        for (std::size_t up = 1; up < left.size(); ++up)
            wall += face({left[up - 1], left[up], right[up], right[up - 1]});
    }
    return wall;
}

void addWalls(Scenery& scenery) {
    constexpr std::size_t ribsInStretch = 6;
    std::vector<Path> stretch;
    const auto finishStretch = [&] {
        scenery.props.push_back(stratified(faceOver(stretch)));
        // The last rib also begins the next stretch, or a gap one rib wide would open between the
        // two props.
        stretch = {stretch.back()};
    };
    for (const Place& rib : ribs()) {
        const Path& wall = stretch.emplace_back(wallAt(rib, scenery.random));
        // Only the middle of the wall is taken, from a fifth of the way back to 0.85 of it. The
        // width of 26 is more than the 22 between ribs, so that on a straight reach the strips
        // overlap.
        scenery.take(Plot::strip(lerp(wall.front(), wall.back(), 0.2f),
                                 lerp(wall.front(), wall.back(), 0.85f), 26));
        // Put in front of the patches laid so far, so that the bare rock lies under the yards and
        // fields and not over them.
        scenery.patches.insert(scenery.patches.begin(), {{{wall.back()}, 20}, slickrock, 30});
        // Seven ribs make six bays. This replaces the contents of stretch, to which wall refers,
        // so wall must not be used after it.
        if (stretch.size() > ribsInStretch) finishStretch();
    }
    // When the last rib has just closed a stretch, it is alone in the next and there is nothing to
    // draw.
    if (stretch.size() > 1) finishStretch();
}

// The river goes underground in a pool at the canyon's end.
void addCave(Scenery& scenery) {
    const Place mouth = placeAlong(river(), lengthOf(river())).ahead(4);
    // A disc lies flat, so it is turned upright to close the arch. It stands 2 before the arch's
    // middle, inside its thickness, and hides the rock behind.
    const Shape darkness = disc(24, 12).turned({-90, 0, 0}).painted(palette::black);
    scenery.props.push_back(stratified(stoneArch(38, 20, 14, scenery.random).placed(mouth.pose())));
    scenery.props.push_back(stratified(
        mesa({50, 34}, 62, 16, scenery.random).placed(mouth.moved({0, -24, 40}).pose())));
    scenery.add({.body = darkness}, mouth.ahead(-2));
}

void addOnCap(Scenery& scenery, const Mesa& table) {
    constexpr float areaForEach = 420;
    Random& random = scenery.random;
    // A cap with radii of 135 and 105 gets 34 tries. Those that fall on the pueblo are dropped and
    // not made up for.
    for (int count = roundToInt(table.radii.x * table.radii.y / areaForEach); count > 0; --count) {
        const Vec3 foot = table.top().moved(
            atHeight(random.inUnitCircle() * table.radii * (mesaCapShare + 0.12f), 0));
        if (distance(foot, puebloMesa.top().position) < 62) continue;
        const TreeKind kind = random.chance(0.6f) ? TreeKind::juniper : TreeKind::sagebrush;
        // Added to the trees directly, with a height, because scenery.plant is given only a point
        // on the map.
        scenery.trees.push_back({foot, static_cast<int>(kind), random.between(1.0f, 1.7f)});
    }
}

void raise(Scenery& scenery, const Mesa& table, float facetWidth) {
    scenery.props.push_back(stratified(
        mesa(table.radii, table.height, facetWidth, scenery.random).placed(table.foot.pose())));
}

// The tablelands carry what is left of a higher one, and have shed spires at their ends.
void addRemnants(Scenery& scenery, const Mesa& table) {
    constexpr float facetWidth = 26;
    Random& random = scenery.random;
    // The remnant stands towards one end of the cap and the spire beyond the other.
    const float end = random.chance(0.5f) ? 1 : -1;
    raise(scenery,
          {table.top().moved({0, -16, end * table.radii.y * 0.3f}),
           table.radii * random.between(0.28f, 0.4f), random.between(55.0f, 85.0f)},
          facetWidth);
    const Mesa spire{table.foot.ahead(-end * (table.radii.y * 1.1f + 45)),
                     {24, 32},
                     table.height * random.between(0.7f, 0.95f)};
    if (scenery.isFree(Plot(spire.foot, 40))) raise(scenery, spire, facetWidth);
}

void addMesa(Scenery& scenery, const Mesa& table) {
    constexpr float smallestTableland = 110;
    const float least = std::min(table.radii.x, table.radii.y);
    // Facets grow with the mesa, within limits: a least radius of 105 gives 26, and one of 24
    // gives 12.
    raise(scenery, table, clamp(least / 4, 12.0f, 36.0f));
    if (least >= smallestTableland) addRemnants(scenery, table);
    // Taken only after the remnants. With a least radius of 120 along its heading the mesa takes
    // 138, while the spire's plot begins at 137, so the spire would find its place taken by its
    // own mesa.
    scenery.take({table.foot, 2.0f * (table.radii - least), least * 1.15f});
    addOnCap(scenery, table);
}

// More of them fade into the haze beyond the edge.
void addSkyline(Scenery& scenery) {
    constexpr float stride = 17, facetWidth = 70;
    Random& random = scenery.random;
    for (float bearing = 0; bearing < 360 - stride; bearing += stride) {
        const Vec3 outward = directionOfHeading(bearing + random.around(4));
        // Divided by the larger part, the points lie round a square like the map and not round a
        // circle: at 45 degrees, 1900 gives x and z of 1900 each.
        const Vec3 foot = outward * (random.between(1900.0f, 2350.0f) /
                                     std::max(std::abs(outward.x), std::abs(outward.z)));
        const Vec2 radii = random.chance(0.5f) ? Vec2(290, 150) : Vec2(95, 70);
        raise(scenery,
              {onPlain(foot.x, foot.z, bearing).above(-10), radii, random.between(170.0f, 290.0f)},
              facetWidth);
    }
}

void addArch(Scenery& scenery, Place place, float width, float height, float thickness) {
    scenery.props.push_back(
        stratified(stoneArch(width, height, thickness, scenery.random).placed(place.pose())));
    // An arch 72 wide and 17 thick takes 140 by 51, which leaves room round its feet.
    scenery.take({place, {width + 4 * thickness, 3 * thickness}});
}

// They are tallest in the middle, round a clearing.
void addHoodoos(Scenery& scenery, Place middle, float radius) {
    constexpr float clearing = 34;
    Random& random = scenery.random;
    scenery.patches.push_back({{middle, radius}, palette::redRock.withAlpha(0.45f), 60});
    scenery.scatter({middle, radius}, 40, [&](Vec2 point) {
        const float out = distance(point, middle.spot());
        // A lane 34 wide, north and south through the middle, stays open whatever the heading of
        // the place.
        const bool onWayIn = std::abs(point.x - middle.position.x) < clearing / 2;
        // Half way out it is 31.5 before the random part, and so between 23.6 and 37.8.
        const float height = lerp(46, 17, out / radius) * random.between(0.75f, 1.2f);
        const Place foot = scenery.onGround(point, random.around(180));
        if (out < clearing || onWayIn || !scenery.isFree(Plot(foot, height / 4))) return;
        scenery.props.push_back(stratified(hoodoo(height, random).placed(foot.pose())));
        // Taken at once, so that the next points of the same scatter keep clear of this one.
        scenery.take({foot, height / 4});
    });
}

}  // namespace

// The hoodoos go last, because they alone give way to all that has taken land before them; walls,
// mesas and arches are put where they are told.
void addRocks(Scenery& scenery) {
    addWalls(scenery);
    addCave(scenery);
    for (const Mesa& table : mesas()) addMesa(scenery, table);
    addSkyline(scenery);
    addArch(scenery, riverAt(northArchNorthing), 72, 54, 17);
    addArch(scenery, riverAt(greatArchNorthing), 104, 118, 22);
    addArch(scenery, riverAt(southArchNorthing), 64, 46, 15);
    addArch(scenery, window, 52, 48, 13);
    addArch(scenery, window.moved({62, 0, 6}).turned(12), 26, 25, 9);
    addHoodoos(scenery, hoodooGarden, 135);
    addHoodoos(scenery, onPlain(-830, 690), 80);
}

}  // namespace content::canyon
