/*
 * Builds each instrument from plain waves and noise, shaped by filters and envelopes. The pitched
 * ones take a pitch and a length, the form in which play() calls them, even where the length goes
 * unused. Blown, bowed and bass notes are generated for their release on top of the length, so
 * that there is still sound to fade out.
 */
#include "content/sounds/synthesis/kit/instruments.h"

#include "content/sounds/synthesis/kit/sources.h"

namespace content::synthesis {
namespace {

// A player lets a note settle before adding vibrato.
Shape withVibrato(double hertz) {
    // Taking 1 off leaves a swing around 0 that can be scaled: it is absent up to 0.15 seconds and
    // full from 0.45. Adding 1 below turns it back into a factor on the pitch.
    const Shape swing = wobble(5.5, 0.007) + -1;
    return hertz * (1 + swing * through({{0.15, 0}, {0.45, 1}}));
}

// Players a hair out of tune with each other, which makes the sound wide and warm.
Signal section(const Shape& hertz, double seconds, double spread) {
    // The side voices are unevenly spaced so that they beat against the middle one at different
    // speeds. At 440 Hz and a spread of 0.003 they lie about 1.3 Hz above and 0.9 Hz below.
    return tone(Wave::saw, hertz, seconds) + tone(Wave::saw, hertz * (1 + spread), seconds) * 0.3 +
           tone(Wave::saw, hertz * (1 - 0.7 * spread), seconds) * 0.25;
}

}  // namespace

Signal brass(double hertz, double seconds) {
    constexpr double release = 0.09;
    // In multiples of the pitch, so high and low notes brighten alike: at 220 Hz the filter opens
    // from 330 to 1320 Hz within 0.04 seconds, then settles at 770.
    const Shape breath = through({{0, 1.5}, {0.04, 6}, {0.3, 3.5}});
    const Signal reeds =
        section(withVibrato(hertz) * glide(0.985, 1, 0.02), seconds + release, 0.003);
    return reeds.lowPass(hertz * breath, 0.9) *
           (held(0.9 * seconds, 0.015, release) * glide(1, 0.75, 0.2));
}

Signal flute(double hertz, double seconds) {
    constexpr double release = 0.12;
    const Signal pipe =
        tone(Wave::square, withVibrato(hertz), seconds + release).lowPass(1.8 * hertz);
    const Signal breath = noise(seconds + release).bandPass(2 * hertz, 4) * glide(0.8, 0.15, 0.05);
    return (pipe + breath) * held(0.92 * seconds, 0.04, release);
}

Signal strings(double hertz, double seconds) {
    constexpr double release = 0.3;
    return section(hertz, seconds + release, 0.006).lowPass(1800) * held(seconds, 0.2, release);
}

Signal bass(double hertz, double seconds) {
    constexpr double release = 0.03;
    const Signal growl =
        tone(Wave::saw, hertz, seconds + release).lowPass(glide(1800, 380, 0.08), 1.3);
    // The saw's own lowest partial is a sine upside down, so this one is turned to add to it.
    const Signal body = tone(Wave::sine, hertz, seconds + release) * -0.5;
    return (growl + body) * (held(0.85 * seconds, 0.004, release) * glide(1, 0.65, 0.2));
}

Signal bell(double hertz, double /*seconds*/) {
    return ringing(hertz, 0.9, {{1, 1}, {2, 0.35}, {3, 0.12}, {4.2, 0.1}});
}

Signal marimba(double hertz, double /*seconds*/) {
    return ringing(hertz, 0.45, {{1, 1}, {4, 0.3}, {9.9, 0.06}});
}

Signal harp(double hertz, double /*seconds*/) {
    // The pluck is in the filter, which closes from 8 to 1.5 times the pitch in 0.05 seconds.
    return dying(tone(Wave::saw, hertz, 0.4).lowPass(glide(8 * hertz, 1.5 * hertz, 0.05)));
}

Signal kickDrum() {
    return thump(52, 0.28).level(1) + tick(2500, 0.012).level(0.07);
}

Signal snareDrum() {
    return thump(175, 0.12).level(0.6) + dying(noise(0.2).highPass(1200).lowPass(8000)).level(0.8);
}

Signal hiHat() {
    return dying(noise(0.04, 1).highPass(7500), 0.001);
}

Signal cymbal() {
    return dying(noise(2, 2).highPass(4500)).level(1) + metal(1870, 1.2).level(0.15);
}

}  // namespace content::synthesis
