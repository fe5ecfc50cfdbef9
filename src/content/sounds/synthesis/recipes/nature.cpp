/*
 * Builds thunder, rain, fire, birdsong and wingbeats from filtered noise, short ticks and gliding
 * sine tones. In the layered sounds, level sets the proportions of the parts before the mix is
 * given its room or closed into a loop. The table at the end stores the builders as functions, so
 * nothing is computed until an entry's make is called.
 */
#include "content/sounds/synthesis/recipes/recipe.h"

namespace content::synthesis {
namespace {

struct Thunder {
    double seconds;
    double swell;       // until it is loudest
    double brightness;  // in hertz: the air takes the top off thunder that is far away
    double crack = 0;   // the loudness of the tearing sound of a strike close by
    int seed;
};

Signal thunder(const Thunder& bolt) {
    // Two wanders at different rates are multiplied to make uneven rolls. The 0.15 keeps some
    // rumble where their product is close to zero.
    const Shape rolls =
        wander(5, bolt.seconds, bolt.seed) * wander(13, bolt.seconds, bolt.seed + 1) + 0.15;
    const Signal rumble =
        noise(bolt.seconds, bolt.seed).lowPass(glide(bolt.brightness, 160, 0.8)) * rolls;
    const Signal tearing =
        dying(noise(0.5, bolt.seed).bandPass(1800, 0.5) * wander(90, 0.5, bolt.seed));
    // Hold and fade add up to the whole length: for thunderCrack, 0.32 s and then 2.28 s make 2.6
    // s. A bolt must therefore last longer than swell + 0.3, or no time is left for the fade.
    const Shape life = held(bolt.swell + 0.3, bolt.swell, bolt.seconds - bolt.swell - 0.3);
    return ((rumble * life).level(1) + tearing.level(bolt.crack))
        .saturated(2)
        .in({.decay = 0.8, .wet = 0.4, .size = 3});
}

Signal crackle(int count, double seconds, int lowestPitch, int highestPitch) {
    return scattered(count, seconds, [=](engine::Random& random) {
        const int hertz = random.between(lowestPitch, highestPitch);
        return tick(hertz, 0.008, hertz);
    });
}

// Rain, fire and birds share out the seeds 1 to 9 without using one twice, so that no two layers
// are drawn from the same seed.
Signal rain() {
    constexpr double loop = 3;
    const Signal hiss = noise(loop, 1).bandPass(4200, 0.5);
    const Signal wind = noise(loop, 2).bandPass(300 + wander(1, loop, 3) * 350, 3);
    return (hiss.level(1) + crackle(700, loop, 1500, 6000).level(0.7) + wind.level(0.6))
        .looped(loop);
}

Signal fire() {
    constexpr double loop = 2.5;
    const Signal flames = noise(loop, 4).lowPass(330) * (0.6 + wander(8, loop, 5));
    const Signal hiss = noise(loop, 6).bandPass(2500, 0.5) * wander(20, loop, 7);
    return (flames.level(1) + hiss.level(0.15) + crackle(55, loop, 900, 4500).level(0.3))
        .looped(loop);
}

Signal chirp(const Shape& hertz, double seconds) {
    // The fade starts at 0.4 of the length and takes the other 0.6, so it ends just as the tone
    // does.
    return tone(Wave::sine, hertz, seconds) * held(0.4 * seconds, 0.2 * seconds, 0.6 * seconds);
}

Signal birds() {
    constexpr double loop = 7;
    const Signal tit =
        repeated(chirp(glide(5200, 4300, 0.03), 0.09) + chirp(3350, 0.12).after(0.13), 3, 0.34);
    const Signal finch = repeated(chirp(glide(5600, 3000, 0.02), 0.045), 9, 0.065) +
                         chirp(glide(2600, 4600, 0.07), 0.18).after(0.62);
    const Signal blackbird = chirp(glide(1700, 2350, 0.05), 0.22) +
                             chirp(2650 * wobble(24, 0.06), 0.26).after(0.27) +
                             chirp(glide(2900, 1900, 0.08), 0.2).after(0.6);
    // The songs must end before the loop does: the last finch starts at 5.9 s and its closing
    // chirp ends 0.8 s later, at 6.7 of 7 s.
    const Signal songs = tit.after(0.2) * 0.6 + blackbird.after(1.6) + finch.after(2.9) * 0.7 +
                         tit.after(4.1) * 0.25 + blackbird.after(5) * 0.4 + finch.after(5.9) * 0.3;
    const Signal leaves = noise(loop, 8).bandPass(900, 0.5) * (0.5 + wander(0.6, loop, 9));
    return (songs.in({.decay = 0.9, .wet = 0.2, .size = 2}).level(1) + leaves.level(0.06))
        .looped(loop);
}

Signal wings() {
    return repeated(dying(noise(0.06).bandPass(700, 0.9), 0.02), 8, 0.095) * glide(1, 0, 0.45);
}

}  // namespace

Recipes natureRecipes() {
    return {
        {sounds::thunderCrack, 0.22,
         [] {
             return thunder(
                 {.seconds = 2.6, .swell = 0.02, .brightness = 2200, .crack = 1.3, .seed = 10});
         }},
        {sounds::thunderClap, 0.22,
         [] {
             return thunder(
                 {.seconds = 3, .swell = 0.08, .brightness = 1100, .crack = 0.25, .seed = 20});
         }},
        {sounds::thunderRoll, 0.2,
         [] { return thunder({.seconds = 3.6, .swell = 0.5, .brightness = 900, .seed = 30}); }},
        {sounds::farThunder, 0.15,
         [] { return thunder({.seconds = 3.2, .swell = 1.1, .brightness = 320, .seed = 40}); }},
        {sounds::rain, 0.07, rain},
        {sounds::fire, 0.09, fire},
        {sounds::birds, 0.1, birds},
        {sounds::wings, 0.1, wings},
    };
}

}  // namespace content::synthesis
