/*
 * Layers motors, noise and struck metal into the sounds of working equipment. Each layer is
 * brought to a loudness with level before the sum, and since baking rescales the result, those
 * figures matter only against each other. Looping recipes build their layers on one `loop` length
 * and end with looped, which folds the ringing tails over the start.
 */
#include "content/sounds/synthesis/recipes/recipe.h"

namespace content::synthesis {
namespace {

constexpr double winchPitch = 235;

Signal motor(const Shape& hertz, double seconds) {
    return drone(Wave::saw, hertz, seconds).bandPass(900, 1.2) +
           drone(Wave::sine, hertz * 6.3, seconds) * 0.07;
}

Signal winch() {
    constexpr double loop = 1;
    // Twelve clicks a twelfth of a second apart fill the loop exactly, so the rhythm runs on
    // evenly across the join.
    const Signal ratchet = repeated(metal(1300, 0.04), 12, loop / 12);
    // The wobble makes three whole swings in the one-second loop, so the pitch also meets itself.
    return (motor(winchPitch * wobble(3, 0.012), loop).level(1) + ratchet.level(0.4)).looped(loop);
}

Signal winchStop() {
    // Starts from the running winch's pitch and slides down. The envelope reaches 0 at 0.1 + 0.25
    // = 0.35 s, just as the motor's samples end.
    const Signal slowing = motor(glide(winchPitch, 50, 0.15), 0.35) * held(0.1, 0.005, 0.25);
    const Signal latch = metal(520, 0.25).level(1) + thump(110, 0.12).level(0.8);
    return slowing.level(0.8) + latch.after(0.24);
}

Signal magnet() {
    const Signal hum = tone(Wave::saw, glide(60, 100, 0.06), 0.6).lowPass(glide(2400, 400, 0.2), 3);
    return metal(410, 0.5).level(1) + thump(90, 0.15).level(0.8) +
           (hum * held(0.3, 0.03, 0.3)).level(0.6);
}

Signal rocket() {
    const Signal jet =
        noise(1.3, 1).bandPass(glide(3000, 550, 0.4), 1.4) * (0.6 + wander(60, 1.3, 2));
    const Signal roar = noise(1.1, 3).lowPass(350);
    return thump(95, 0.14).level(0.7) + dying(jet, 0.05).level(1) + dying(roar, 0.03).level(0.6);
}

Signal pouring() {
    constexpr double loop = 2;
    const Signal rush =
        noise(loop, 4).bandPass(1500, 0.6).lowPass(6000) * (1 + wander(14, loop, 5));
    return (rush.level(1) + bubbles(300, loop).level(0.8) + noise(loop, 6).lowPass(260).level(0.4))
        .looped(loop);
}

Signal radarBeep() {
    return (tone(Wave::sine, 1480, 0.1) * held(0.06, 0.004, 0.04)).in({.decay = 0.35, .wet = 0.15});
}

}  // namespace

Recipes equipmentRecipes() {
    return {
        {sounds::winch, 0.1, winch},
        {sounds::winchStop, 0.16, winchStop},
        {sounds::magnet, 0.17, magnet},
        {sounds::rocket, 0.16, rocket},
        {sounds::pouring, 0.16, pouring},
        // The radar plays it at a tenth of full volume.
        {sounds::radarBeep, 0.5, radarBeep},
    };
}

}  // namespace content::synthesis
