/*
 * Builds collisions, explosions and scraping from a few shared layers: thumps for weight, metal
 * for ringing, filtered noise for tearing and roaring. Small helpers take a length, and the
 * recipes set their loudnesses against each other and stagger them with after. The open-air room,
 * where used, comes after the mix, so that its layers echo in one space.
 */
#include "content/sounds/synthesis/recipes/recipe.h"

namespace content::synthesis {
namespace {

constexpr Room openAir{.decay = 0.9, .wet = 0.2, .size = 2.3};

// Bits of metal or glass that land one after another, fewer and fewer.
Signal debris(int pieces, double seconds, float lowestPitch) {
    const auto piece = [=](engine::Random& random) {
        return metal(lowestPitch * random.between(1.0f, 3.0f), 0.12);
    };
    // scattered spreads the pieces evenly over the time, so it is this falling gain that thins
    // them out: at `seconds` it is down to e^-2.5, about 8%.
    return scattered(pieces, seconds, piece) * glide(1, 0, seconds / 2.5);
}

// Sheet metal giving way.
Signal crumple(double seconds, int seed) {
    // One shape drives both the pitch and the loudness, so louder moments are also brighter:
    // silent at 350 Hz, full at 2250 Hz.
    const Shape buckling = wander(70, seconds, seed);
    return dying(noise(seconds, seed).bandPass(350 + buckling * 1900, 2) * buckling).saturated(3);
}

Signal blast(double seconds) {
    // The cut-off closes from 3200 towards 220 Hz, for a bright burst that turns to rumble. The
    // gain stays between 0.5 and 1.5, so the roar flutters without gaps.
    const Signal roar =
        noise(seconds, 5).lowPass(glide(3200, 220, seconds / 6)) * (0.5 + wander(24, seconds, 6));
    // Saturating after the sum squashes roar and thump together, as one sound.
    return (dying(roar).level(1) + thump(46, 0.9).level(0.7)).saturated(3.5);
}

// The second, weaker thump 80 ms later is heard as a bounce.
Signal thud() {
    return thump(62, 0.3).level(1) + tick(320, 0.1).level(0.5) + metal(190, 0.25).level(0.14) +
           thump(75, 0.15).after(0.08).level(0.35);
}

Signal grinding(double seconds, double hertz) {
    // Breaks the steady noise into about 120 grains a second. This wander and the next take
    // `seconds` as their period, so they meet their own start when sparks loops the result.
    const Signal grit = noise(seconds, 7) * wander(120, seconds, 8);
    // Drifts up by at most 12%: 1250 Hz moves between 1250 and 1400.
    const Shape pitch = hertz * (1 + wander(9, seconds, 9) * 0.12);
    return grit.bandPass(pitch, 14) + grit.bandPass(pitch * 1.71, 18) +
           grit.bandPass(pitch * 0.43, 6) * 0.6;
}

Signal scrape() {
    return (grinding(0.6, 1250) * held(0.25, 0.01, 0.35)).level(1) + metal(240, 0.3).level(0.6);
}

Signal sparks() {
    constexpr double loop = 1;
    // Strikes come every 62.5 ms and last 100, so they overlap; the last runs 37.5 ms past the
    // loop, and looped lays that over the start.
    const Signal strikes = repeated(metal(930, 0.1), 16, loop / 16);
    const Signal fizz = scattered(
        150, loop, [](engine::Random& random) { return tick(random.between(4000, 9000), 0.006); });
    return (grinding(loop, 2700).level(1) + strikes.level(0.7) + fizz.level(0.5)).looped(loop);
}

Signal crash() {
    // Three blows, each lower and softer than the one before, with gaps that widen from 0.16 to
    // 0.23 s, as from a rotor running down.
    const Signal lastBlades =
        metal(170, 0.5) + metal(150, 0.5).after(0.16) * 0.7 + metal(125, 0.6).after(0.39) * 0.5;
    const Signal dyingTurbine = dying(tone(Wave::sine, glide(2900, 300, 0.7), 2));
    return (crumple(0.9, 10).level(0.9) + blast(1.8).after(0.04).level(0.9) +
            lastBlades.level(0.5) + debris(26, 1.5, 700).after(0.2).level(0.2) +
            dyingTurbine.level(0.1))
        .in(openAir);
}

Signal explosion() {
    const auto stone = [](engine::Random& random) { return tick(random.between(500, 2500), 0.03); };
    // Stones fall at an even rate for 1.5 s; the fading gain makes them seem to die out.
    const Signal rubble = scattered(60, 1.5, stone) * glide(1, 0, 0.6);
    return (blast(2.2).level(1) + tick(1800, 0.06).level(0.35) + rubble.after(0.25).level(0.07))
        .in(openAir);
}

Signal splash() {
    const Signal spray = dying(noise(1.5, 11).bandPass(glide(3400, 1100, 0.5), 0.6), 0.05);
    const Signal churn = bubbles(70, 1.2) * glide(1, 0, 0.6);
    return thump(70, 0.35).level(0.8) + tick(900, 0.12).level(0.6) + spray.level(1) +
           churn.after(0.15).level(0.45);
}

Signal loadImpact() {
    return thump(58, 0.35).level(1) + metal(112, 0.9).level(0.9) + tick(1100, 0.05).level(0.35);
}

Signal carBump() {
    return thump(85, 0.2).level(1) + crumple(0.35, 12).level(0.9) + metal(310, 0.4).level(0.35);
}

Signal carSmash() {
    // The glass starts 50 ms late, so the blow is heard first.
    const Signal glass = debris(40, 0.8, 2100).after(0.05);
    return thump(70, 0.25).level(0.8) + crumple(0.7, 13).level(1) + glass.level(0.5);
}

}  // namespace

// Saturating the crash brings its peaks closer to its loudness. Reaching 0.5 under a peak limit of
// 0.9 needs a peak at most 1.8 times the loudness; otherwise gainFor settles for less.
Recipes impactRecipes() {
    return {
        {sounds::thud, 0.22, thud},
        {sounds::scrape, 0.16, scrape},
        {sounds::sparks, 0.13, sparks},
        // The flight model plays it at a third of full volume.
        {sounds::crash, 0.5, [] { return crash().saturated(3); }},
        {sounds::explosion, 0.25, explosion},
        {sounds::splash, 0.22, splash},
        {sounds::loadImpact, 0.24, loadImpact},
        {sounds::carBump, 0.22, carBump},
        {sounds::carSmash, 0.22, carSmash},
    };
}

}  // namespace content::synthesis
