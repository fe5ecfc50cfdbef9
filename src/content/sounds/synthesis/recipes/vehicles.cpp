/*
 * Builds sirens, horns and engines, most of them as loops. Sirens and horns are harsh waves
 * narrowed by filters, while the three engines share one exhaust and add a layer of their own
 * before the mix is looped. A loop joins without a jump because its pitch curve ends where it
 * began, or because its pulses fit into it a whole number of times.
 */
#include "content/sounds/synthesis/recipes/recipe.h"

namespace content::synthesis {
namespace {

Signal siren(const Shape& hertz, double loop) {
    const Signal speaker = drone(Wave::square, hertz, loop).bandPass(1200, 0.9).lowPass(3500);
    return speaker.in({.decay = 0.6, .wet = 0.2, .size = 2}).looped(loop);
}

Signal wailingSiren() {
    return siren(through({{0, 620}, {0.4, 1050}, {0.9, 1320}, {1.4, 1400}, {2.1, 930}, {3, 620}}),
                 3);
}

Signal yelpingSiren() {
    constexpr double yelp = 0.3;
    // The curve returns to 700 after 0.3 s, so it can be repeated, and the loop holds exactly
    // three yelps in 0.9 s.
    return siren(repeating(through({{0, 700}, {0.6 * yelp, 1500}, {yelp, 700}}), yelp), 3 * yelp);
}

Signal twoToneSiren() {
    return siren(through({{0, 440}, {0.015, 587}, {0.55, 587}, {0.565, 440}}), 1.1);
}

// Two reeds a third apart.
Signal horn(double hertz, double seconds) {
    constexpr double release = 0.05;
    const Shape pitch = hertz * glide(0.93, 1, 0.015);
    // The reeds sound for longer than the nominal length, so that the release has something to
    // fade. In doubleHorn the first note ends at 0.16 s, just before the second starts at 0.2 s.
    const Signal reeds = tone(Wave::saw, pitch, seconds + release) +
                         tone(Wave::saw, pitch * 1.24, seconds + release);
    return reeds.saturated(2).bandPass(3.5 * hertz, 0.9).lowPass(4500) *
           held(seconds, 0.012, release);
}

// Cylinders firing through an exhaust that resonates at `pipePitch`.
Signal exhaust(double firings, double pipePitch, double loop) {
    // The rate sways through one full cycle in a loop, and so is back at its start when the loop
    // comes round.
    const Shape rate = firings * wobble(1 / loop, 0.02);
    const Signal pulses = drone(Wave::saw, rate, loop) + drone(Wave::saw, rate * 0.5, loop) * 0.6;
    const Signal rasp = noise(loop, 1).bandPass(2 * pipePitch, 1) * wobble(firings, 0.9);
    return (pulses * (1 + wander(40, loop, 2) * 0.5)).lowPass(pipePitch, 2).level(1) +
           rasp.level(0.18);
}

// Firing rates must fit this length, at half rate too: the car's 92 a second makes 138 pulses and
// 69 slower ones.
constexpr double engineLoop = 1.5;

Signal carEngine() {
    const Signal tyres = noise(engineLoop, 3).bandPass(800, 0.8).lowPass(2000);
    return (exhaust(92, 420, engineLoop) + tyres.level(0.15)).looped(engineLoop);
}

Signal tankEngine() {
    constexpr int links = 15;
    const Signal tracks =
        repeated(metal(560, 0.09) + metal(810, 0.05).after(0.035), links, engineLoop / links);
    return (exhaust(44, 240, engineLoop) + tracks.level(0.3)).looped(engineLoop);
}

Signal boatEngine() {
    const Signal wake = noise(engineLoop, 4).bandPass(2400, 0.7) * wobble(2 / engineLoop, 0.6);
    return (exhaust(148, 950, engineLoop) + wake.level(0.35)).looped(engineLoop);
}

}  // namespace

Recipes vehicleRecipes() {
    return {
        {sounds::wailingSiren, 0.17, wailingSiren},
        {sounds::yelpingSiren, 0.16, yelpingSiren},
        {sounds::twoToneSiren, 0.16, twoToneSiren},
        {sounds::carHorn, 0.18, [] { return horn(400, 0.5); }},
        {sounds::doubleHorn, 0.18, [] { return horn(520, 0.11) + horn(520, 0.24).after(0.2); }},
        {sounds::truckHorn, 0.2, [] { return horn(175, 0.85); }},
        {sounds::carEngine, 0.16, carEngine},
        {sounds::tankEngine, 0.2, tankEngine},
        {sounds::boatEngine, 0.17, boatEngine},
    };
}

}  // namespace content::synthesis
