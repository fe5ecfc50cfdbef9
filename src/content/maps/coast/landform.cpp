// The lie of the coast's land.
#include "content/maps/coast/making.h"
#include "content/maps/land/noise.h"
#include "content/maps/land/sculptor.h"
#include "engine/math/curve.h"

namespace content::coast {
namespace {

using namespace places;

constexpr float seaDepth = 20;
constexpr float lakeDepth = 17;

// Hills are added to the land and to each other, so where two overlap their heights sum.
struct Hill {
    Vec2 centre;
    float radius;
    float height;
    float cragginess;  // the share of its height that is broken into ridges
};

constexpr Hill hills[] = {
    {mountainPeak.spot(), 470, 300, 0.4f}, {{130, 1200}, 380, 190, 0.5f},
    {{760, 1290}, 340, 180, 0.5f},         {{440, 420}, 290, 165, 0.5f},
    {{680, 530}, 200, 70, 0.5f},           {lookoutTower.spot(), 330, 45, 0.1f},
    {{-700, -230}, 240, 38, 0.2f},         {{-680, 620}, 200, 34, 0.2f},
    {{-620, 1270}, 330, 110, 0.4f}};

// From 1 in the middle to 0 at the foot, pointed at the top and easing out at the bottom.
float heightOf(const Hill& hill, Vec2 point) {
    // Halfway out nearness is 0.5, where the smooth profile gives 0.5 and the pointed one 0.25. A
    // cragginess of 0.5 mixes them to 0.375, so a hill of 190 stands about 71 high there, before
    // its ridges.
    const float nearness = 1 - distance(point, hill.centre) / hill.radius;
    if (nearness <= 0) return 0;
    const float profile = lerp(smoothStep(0, 1, nearness), nearness * nearness, hill.cragginess);
    return hill.height * profile *
           (1 + hill.cragginess * (Noise{190, 4, 3}.ridges(point) - 0.6f) * 1.3f);
}

// Hills close the view on three sides.
float rimHeight(Vec2 point) {
    // Only x is taken without its sign, so y counts to the north alone and the south stays open to
    // the sea. The noise keeps the rim from following the map's square.
    const float out = std::max(std::abs(point.x), point.y) + 90 * Noise{420, 2, 4}(point);
    if (out < 1200) return 0;
    return smoothStep(1200, 1520, out) * smoothStep(-650, -150, point.y) *
           (35 + 130 * Noise{330, 4, 5}.ridges(point));
}

// The base climbs from 12 to 34 going north, and by up to 12 more going west. Where smoothStep
// gets its larger edge first, as for x here, it rises as the value falls; the functions below use
// this often.
float inlandHeight(Vec2 point) {
    float height =
        12 + 22 * smoothStep(-200, 1000, point.y) + 12 * smoothStep(-450, -1000, point.x);
    height += 11 * Noise{260, 3, 1}(point) + rimHeight(point);
    for (const Hill& hill : hills) height += heightOf(hill, point);
    // The floor of 4 keeps noise from making hollows near sea level; water is cut in later.
    return std::max(height, 4.0f);
}

// Metres north of the shore.
float distanceInland(Vec2 point) {
    static const Curve shore{{-1500, -720}, {-1250, -610}, {-1050, -680}, {-930, -690},
                             {-760, -690},  {-620, -635},  {-400, -650},  {-200, -690},
                             {0, -700},     {200, -715},   {320, -740},   {800, -740},
                             {950, -690},   {1130, -590},  {1300, -640},  {1500, -560}};
    static const Plot headland = Plot::strip(lighthouse, junctions::lighthouseTurn, 100);
    // Taking the larger of the two lets the headland reach out past the shore curve. A point at
    // sea 30 from the strip counts as 30 offshore, however far the curve is behind it.
    const float inland = std::max(point.y - shore(point.x), -headland.distanceTo(point));
    return inland + 22 * Noise{110, 3, 2}(point);
}

// Beaches in the middle, and cliffs toward both capes.
float withSea(Vec2 point, float height) {
    // The shore's northernmost knot is at -560, so land beyond -400 needs no test. A shore moved
    // up to this line would be cut off along it.
    if (point.y > -400) return height;
    const float inland = distanceInland(point);
    // The second factor makes the depth start from 0 at the waterline, where the first alone would
    // leave a step. The floor is about 3.3 down at 10 out and the full 20 at 62.
    if (inland < 0) return -seaDepth * smoothStep(8, -62, inland) * smoothStep(0, -10, inland);
    const float cliffs = std::max(smoothStep(-640, -780, point.x), smoothStep(950, 1100, point.x));
    const float beach = std::min(inland * 0.09f, height);
    // In the middle the beach rises 9 in 100 and blends into the land from 25 to 90 inland. At the
    // capes that happens between 2 and 24, which makes a cliff.
    return lerp(beach, height, smoothStep(lerp(25, 2, cliffs), lerp(90, 24, cliffs), inland));
}

float withIslets(Vec2 point, float height) {
    for (const Place& islet : {rescueIslet, rockIslet, palmIslet, farIslet}) {
        if (distance(point, islet.spot()) > 2 * isletRadius) continue;
        const float gap = distance(point, islet.spot()) * (1 + 0.35f * Noise{45, 2, 6}(point));
        const float top =
            islet.position.y * smoothStep(56, 14, gap) + 1.5f * smoothStep(62, 45, gap);
        // From a gap of 105 the islet's own shape is down at -20, level with the open sea's floor,
        // so its foot meets the floor without a step. Taking the larger height means an islet can
        // only raise the ground.
        height = std::max(height, top - seaDepth * smoothStep(50, 105, gap));
    }
    return height;
}

float withLake(Vec2 point, float height) {
    // Stretching the north-south distance makes the lake an oval, 0.82 as long that way as it is
    // wide.
    const float gap = length((point - lake.spot()) / Vec2(1, 0.82f));
    // Leaving out the noise, ashore is at least 137 here even beside the cove. The blend below
    // ends at 90, so stopping early leaves no edge.
    if (gap > 400) return height;
    const float cove = 75 * smoothStep(150, 20, distance(point, lake.spot() + Vec2(-130, 130)));
    const float ashore = gap - 188 + 20 * Noise{120, 2, 7}(point)-cove;
    if (ashore < 0) return lakeLevel - lakeDepth * smoothStep(0, -55, ashore) + ashore * 0.02f;
    return lerp(lakeLevel + ashore * 0.2f, height, smoothStep(5, 90, ashore));
}

// Carves a rounded bed, 7 deep in the middle, 5.25 halfway out and 0 at the water's edge. Beyond
// it the bank climbs to 2.5 above the water and blends into the land between 38 and 95 from the
// middle. That 95 is the reach sculpt passes in, so the two must change together. The minimum
// means the river only digs and never builds a dam across low ground.
float riverValley(float gap, float water, float height) {
    constexpr float depth = 7, halfWidth = riverWidth / 2;
    const float bed = water - depth * (1 - square(gap / halfWidth));
    if (gap < halfWidth) return std::min(height, bed);
    const float bank = water + std::min((gap - halfWidth) * 0.4f, 2.5f);
    return std::min(height, lerp(bank, height, smoothStep(halfWidth + 8, halfWidth + 65, gap)));
}

struct Terrace {
    Plot plot;
    float bank;
};

// These plots mirror what the other files build, so a yard or pad that grows needs its terrace to
// grow as well. Pads take their height from map(), which has to be complete before the land is
// shaped.
std::vector<Terrace> terraces() {
    std::vector<Terrace> all{{{{{430, cityLevel, -285}}, {700, 590}}, 90},
                             {{heliport, {210, 200}}, 70},
                             {{villageGreen, 88}, 25},
                             {{armyBase, {260, 220}}, 60},
                             {{wreckingYard, {130, 120}}, 40},
                             {{forestClearing, 48}, 50},
                             {{farmstead, 50}, 40},
                             {{hiddenBarn, 48}, 40},
                             {{windmill, 16}, 40},
                             {{lookoutTower, 14}, 60},
                             {{lighthouse, 24}, 14},
                             {{rescueIslet, 31}, 14},
                             {{mountainLedge.ahead(-14), {0, 28}, 28}, 12},
                             {{mountainPeak, 5}, 60}};
    all.push_back({{footballGround, {100, 110}}, 20});
    for (const Place& open : {coastRoadLayBy, yardForecourt, passLayBy})
        all.push_back({{open, 28}, 30});
    for (const Place& turbine : windTurbines) all.push_back({{turbine, 8}, 50});
    for (const PadSite& pad : map().pads)
        all.push_back({{pad.place, PadSite::clearRadius + 5}, 30});
    return all;
}

// The quay's wall hides the step down to the basin.
void digHarbour(Sculptor& ground) {
    ground.level({{{560, -16, quayEdge - 45}}, {520, 110}}, 25);
    // The basin reaches 10 north of quayEdge, so the quay is levelled after it, with a steep bank
    // of 4, to win that strip back.
    ground.level({{{560, cityLevel, -662}}, {500, 196}}, 4);
}

// Order is everything here. Roads and terraces first shape the land broadly, then sea, lake and
// river cut into it, and a second, tighter pass restores what the water spoiled. The army base's
// bank of 60 is 96 wide at first and 20 at the end.
std::shared_ptr<const HeightField> sculpt() {
    Sculptor ground(inlandHeight);
    ground.bed(roads(), 90);
    for (const auto& [plot, bank] : terraces()) ground.level(plot, bank * 1.6f);
    ground.reshape([](Vec2 point, float height) {
        // The sea goes first, as it overwrites everything offshore and would wipe out islets
        // raised before it.
        return withLake(point, withIslets(point, withSea(point, height)));
    });
    ground.reshapeAlong({river()}, riverWidth / 2 + 65, riverValley);
    for (const auto& [plot, bank] : terraces()) ground.level(plot, std::min(bank, 20.0f));
    ground.level({waterMill.ahead(-4), 7}, 5);
    ground.level({waterMill.moved({0, -6, 13}), {14, 10}}, 3);  // the pool under its wheel
    digHarbour(ground);
    // Roads come last and narrow, so that they run unbroken across terraces and banks.
    ground.bed(roads(), 14);
    return ground.finish();
}

}  // namespace

// Continues the same land and shore past the map's edge, without its roads, terraces, lake or
// river. The extra ranges start 50 beyond the edge and fade out toward the south, where the sea
// is.
float distantHeight(Vec2 point) {
    const float beyond = std::max(std::abs(point.x), point.y) - mapSide / 2;
    const float ranges = 300 * smoothStep(50, 900, beyond) * smoothStep(-700, 100, point.y);
    return withSea(point, inlandHeight(point) + ranges * Noise{520, 3, 8}.ridges(point));
}

// Sculpted once, on the first call, and shared from then on.
const std::shared_ptr<const HeightField>& landform() {
    static const std::shared_ptr<const HeightField> field = sculpt();
    return field;
}

}  // namespace content::coast
