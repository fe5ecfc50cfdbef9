/*
 * Builds the speedboat from a table of cross-sections and a few simple solids. The hull sides,
 * deck and stripe are skinned through the same stations, so a change to the table moves all three,
 * while the cockpit, pilot and windscreen have coordinates of their own and must be moved by hand.
 * What is opaque is merged into one mesh; the glass is a second surface because its gloss differs.
 * Foam, spray and engine sound go on a child object, apart from the mesh view that is returned.
 */
#include "content/vehicles/models/speedboat.h"

#include "content/palette.h"
#include "content/sounds/sounds.h"
#include "content/vehicles/models/coachwork.h"
#include "engine/audio/sound_source.h"
#include "engine/render/effects/particle_emitter.h"
#include "engine/render/stock_textures.h"

namespace content {
namespace {

// From the transom to the bow; `bottom` is the keel and `top` the gunwale.
constexpr Section stations[] = {{-4.2f, 1.3f, -0.35f, 0.8f}, {-1.5f, 1.5f, -0.4f, 0.88f},
                                {1, 1.42f, -0.35f, 1},       {2.8f, 0.95f, -0.1f, 1.12f},
                                {4, 0.38f, 0.45f, 1.2f},     {4.7f, 0.02f, 1.12f, 1.25f}};

// A closed skin whose right half, at each station, is given from the bottom up.
Shape alongHull(const std::function<std::vector<Vec2>(const Section&)>& half) {
    std::vector<std::vector<Vec3>> rings;
    for (const Section& station : stations) {
        const std::vector<Vec2> right = half(station);
        std::vector<Vec3>& ring = rings.emplace_back();
        for (const Vec2 point : right) ring.emplace_back(point, station.z);
        // Coming back down the left side in reverse keeps the ring one unbroken loop: three points
        // on the right make six, up at +x and then down at -x.
        for (auto point = right.rbegin(); point != right.rend(); ++point)
            ring.emplace_back(-point->x, point->y, station.z);
    }
    // Only the transom gets a cap. The table's last half width is 0.02, so the bow all but closes
    // by itself.
    return skinned(rings) + face(rings.front()).insideOut();
}

Shape hullAndDeck() {
    // Keel, chine and gunwale. At the second station the chine lies at x = 0.8 * 1.5 = 1.2 and y =
    // -0.4 + 0.35 * 1.28, about 0.05, just above the water.
    const Shape sides = alongHull([](const Section& at) -> std::vector<Vec2> {
        return {{0.01f, at.bottom},
                {0.8f * at.halfWidth, lerp(at.bottom, at.top, 0.35f)},
                {at.halfWidth, at.top}};
    });
    // The deck begins 0.04 outside the gunwale and 0.06 below it, so it laps over the top of the
    // sides and leaves no open seam.
    const Shape deck = alongHull([](const Section& at) -> std::vector<Vec2> {
        return {{at.halfWidth + 0.04f, at.top - 0.06f},
                {at.halfWidth, at.top + 0.06f},
                {0.4f * at.halfWidth, at.top + 0.14f}};
    });
    // It starts at gunwale height, under the deck, and rises to 0.17 above it. The deck's highest
    // edge is at 0.14, so 0.03 of the stripe stands proud along the middle.
    const Shape stripe = alongHull([](const Section& at) -> std::vector<Vec2> {
        return {{0.22f * at.halfWidth, at.top}, {0.2f * at.halfWidth, at.top + 0.17f}};
    });
    return (sides + stripe).painted(palette::red) + deck.painted(palette::white);
}

Shape cockpit() {
    // The well is a shallow slab laid over the deck; no hole is cut for it.
    const Shape well = box({2.1f, 0.2f, 3.1f}).at({0, 1.03f, -1.6f}).painted(palette::wood);
    const Shape seat = bevelledBox({0.7f, 0.25f, 0.6f}, 0.06f) +
                       bevelledBox({0.7f, 0.6f, 0.2f}, 0.06f).at({0, 0.2f, -0.35f});
    const Shape motor = bevelledBox({0.55f, 0.6f, 0.85f}, 0.14f).at({0.5f, 1.05f, -4.4f}) +
                        box({0.18f, 1.2f, 0.35f}).at({0.5f, 0.3f, -4.45f});
    const Shape pilot = cone(0.27f, 0.2f, 0.55f, 8).painted(palette::navy) +
                        ball(0.17f, 8).at({0, 0.42f, 0}).painted(palette::ochre);
    // The row puts seats at z = -2.4 and -1, and the mirror makes them four. The pilot is added
    // after the mirroring, so there is one, at the front seat on the +x side.
    return well +
           seat.at({0.5f, 1.2f, -2.4f})
               .inRow(2, {0, 0, 1.4f})
               .withMirror()
               .painted(palette::cream) +
           motor.withMirror().painted(palette::black) + pilot.at({0.5f, 1.6f, -1});
}

void addWake(Object& wake) {
    const SharedMaterial foam =
        makeMaterial({.blending = Blending::alpha, .texture = stock::puff()});
    // Ending at zero alpha lets a particle melt away before its life is up, instead of vanishing
    // at once.
    const std::vector<Color> fading{palette::foam.withAlpha(0.85f), palette::foam.withAlpha(0.35f),
                                    palette::foam.withAlpha(0)};
    // Foam that lies level and spreads where it was left. At 20 a second and at most 3 seconds of
    // life, about 60 puffs are alive at once.
    wake.add<ParticleEmitter>({.material = foam,
                               .shape = ParticleShape::level,
                               .rate = 20,
                               .box = {1.2f, 0, 1},
                               .speed = {0},
                               .life = {2.4f, 3},
                               .size = {2.8f, 3.4f},
                               .growth = 3,
                               .colors = fading});
    wake.add<ParticleEmitter>({.material = foam,
                               .rate = 24,
                               .box = {2.2f, 0, 1},
                               .spread = 35,
                               .speed = {3, 5.5f},
                               .acceleration = {0, -9, 0},
                               .life = {0.6f, 0.9f},
                               .size = {0.7f, 1.1f},
                               .growth = 2.2f,
                               .colors = fading});
    // The loop starts whenever the child is enabled, so switching the wake on needs no separate
    // call for the sound.
    wake.add<SoundSource>(
        {.clip = sounds::boatEngine(), .loop = true, .playsWhenEnabled = true, .spatialBlend = 1});
}

}  // namespace

MeshView& addSpeedboat(Object& boat) {
    const Cabin screen{{1.05f, 1.15f, -0.9f, 1}, {1.7f, 0.95f, -0.5f, 0.1f}};
    const Shape glass =
        screen.front().panes(2, {0, 1}, {0, 1}) + screen.right().patch({0, 1}, {0, 1}).withMirror();
    // The wake sits at the z of the first station, the transom; if that station moves, this must
    // follow.
    addWake(boat.addChild("Wake", {{0, 0.15f, -4.2f}}));
    return boat.add<MeshView>(
        {.surfaces = {
             {share(hullAndDeck() + cockpit()), makeMaterial({.gloss = 0.4f})},
             {share(glass.twoSided().painted(palette::glass)), makeMaterial({.gloss = 0.9f})}}});
}

}  // namespace content
