// The lie of the canyon's land. Its cliffs are models, which stand on the slopes that are made
// here.
#include "content/maps/canyon/making.h"
#include "content/maps/land/noise.h"
#include "content/maps/land/sculptor.h"
#include "engine/math/curve.h"

namespace content::canyon {
namespace {

using namespace places;

// Loose rock that slopes away from a mesa's foot. For a height of 100 it reaches 80 out; before
// the noise it is 27 high at the foot and 27 * 0.25 = 6.75 halfway out.
float screeHeight(const Mesa& mesa, Vec2 point) {
    const float reach = mesa.height * 0.8f;
    // Skips distant mesas cheaply. It changes no result, since beyond this circle the slope below
    // has already run out in every direction.
    if (distance(point, mesa.foot.spot()) > std::max(mesa.radii.x, mesa.radii.y) + reach) return 0;
    const Vec2 own = Plot(mesa.foot, 0).toOwn(point);
    // The distance past the ellipse's edge, along the ray from its middle. The lower limit of 1
    // makes it zero anywhere inside and avoids dividing by zero at the middle itself.
    const float out = length(own) * (1 - 1 / std::max(length(own / mesa.radii), 1.0f));
    return 0.27f * mesa.height * square(clamp01(1 - out / reach)) *
           (0.8f + 0.3f * Noise{55, 1, 22}.ridges(point));
}

// The water has flooded a valley and its side valleys.
float distanceAshore(Vec2 point) {
    static const Plot arms[] = {
        Plot::strip(damCrest, reservoir, 190),
        Plot::strip(reservoir.shifted({-90, 0, 40}), reservoir.shifted({110, 0, 10}), 270),
        Plot::strip(reservoir, {-380, 0, 1060}, 130),
        Plot::strip({-380, 0, 1060}, {-530, 0, 1090}, 70),
        Plot::strip(reservoir, {130, 0, 1080}, 140),
        Plot::strip({130, 0, 1080}, {310, 0, 1060}, 70)};
    float nearest = INFINITY;
    for (const Plot& arm : arms) nearest = std::min(nearest, arm.distanceTo(point));
    // Negative in the water. The noise that roughens the shore grows from nothing at the dam to
    // its full strength 120 beyond, so the shoreline meets the dam where the strips put it.
    return nearest + 30 * Noise{95, 2, 23}(point)*smoothStep(0, 120, point.y - damCrest.position.z);
}

float upstreamHeight(Vec2 point) {
    constexpr float depth = 20;
    const float ashore = distanceAshore(point);
    // The bed has dropped by 20 + 2.1 at 70 from the shore. Both this and the line below give
    // reservoirLevel at the shore itself, so there is no step.
    if (ashore < 0) return reservoirLevel - depth * smoothStep(0, -70, ashore) + ashore * 0.03f;
    return lerp(reservoirLevel + ashore * 0.12f, plainHeight(point), smoothStep(0, 45, ashore));
}

// The height at a given distance from the river's middle. The bed is 5 deep there and meets the
// water level at 20, then the bank climbs by 0.3 per unit until it is 2.2 up.
float canyonSection(float gap, float water, float plain) {
    constexpr float depth = 5, halfWidth = riverWidth / 2, bankHeight = 2.2f;
    if (gap < halfWidth) return water - depth * (1 - square(gap / halfWidth));
    const float floor = water + std::min((gap - halfWidth) * 0.3f, bankHeight);
    // Moves the slope outward where the canyon is wide and leaves the river's own width alone.
    // Near the cliffs the rim is held at plainLevel, and it blends into the uneven plain further
    // out.
    const float out = gap - wideningAt(water);
    const float rim = lerp(plainLevel, plain, smoothStep(caprockEnd + 6, caprockEnd + 70, out));
    return lerp(floor, rim, smoothStep(slopeFoot, slopeTop, out));
}

std::vector<Plot> terraces() {
    std::vector<Plot> all{{runway, runwaySize + 40.0f},
                          {apron, {210, 250}},
                          {townBlock(1, 0).ahead(blockPitch / 2), {450, 330}},
                          {truckStop, {150, 70}},
                          {caravanPark, 55},
                          {mine, 70},
                          {ranch, 70},
                          {solarFarm, {150, 130}},
                          {window, 55}};
    for (const Place& field : roundFields) all.emplace_back(field, roundFieldRadius);
    for (const PadSite& pad : map().pads) all.emplace_back(pad.place, PadSite::clearRadius + 5);
    return all;
}

// The order matters, as later steps work on the result of earlier ones. Upstream of the dam the
// canyon is replaced outright, the terraces flatten what is there by then, and the roads are
// bedded last, so that they cut through all of it.
std::shared_ptr<const HeightField> sculpt() {
    constexpr float canyonReach = 230;
    Sculptor ground(plainHeight);
    ground.reshapeAlong({river()}, canyonReach, canyonSection);
    ground.reshape([](Vec2 point, float height) {
        return point.y > damCrest.position.z ? upstreamHeight(point) : height;
    });
    for (const Plot& plot : terraces()) ground.level(plot, 35);
    // Trims bumps under a bridge's line down to plainLevel. It takes the lower height, so the
    // canyon below is not filled in.
    for (const Bridge& bridge : roads().bridges()) {
        ground.reshapeAlong({{bridge.from, bridge.to}}, 40, [](float, float, float height) {
            return std::min(height, plainLevel);
        });
    }
    ground.bed(roads(), 26);
    return ground.finish();
}

}  // namespace

float plainHeight(Vec2 point) {
    float scree = 0;
    // Takes the highest scree and not the sum, so neighbouring mesas don't pile theirs up.
    for (const Mesa& mesa : mesas()) scree = std::max(scree, screeHeight(mesa, point));
    return plainLevel + 6 * Noise{300, 2, 21}(point) + scree;
}

float waterLevelAt(float northing) {
    static const Curve riverLevel = heightByNorthing(river());
    return northing > damCrest.position.z ? reservoirLevel : riverLevel(northing);
}

// Sculpted on the first call and then kept. That work reads river(), roads() and map(), so none of
// these may call landform() while it is being built itself.
const std::shared_ptr<const HeightField>& landform() {
    static const std::shared_ptr<const HeightField> field = sculpt();
    return field;
}

}  // namespace content::canyon
