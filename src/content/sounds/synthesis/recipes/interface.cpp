/*
 * Makes the clicks, whooshes and jingles of the interface. The effects shape tones and noise
 * directly, while the jingles are written as text, played by instruments and then set in one
 * shared hall. Parts that must stay together share a `step`, so a change to one line's length or
 * rhythm has to be matched in the others.
 */
#include "content/sounds/synthesis/kit/instruments.h"
#include "content/sounds/synthesis/kit/notation.h"
#include "content/sounds/synthesis/recipes/recipe.h"

namespace content::synthesis {
namespace {

// The jingles are in the key of the menu's tune, so that all of them sound well together.
constexpr Room hall{.decay = 0.7, .wet = 0.22};

Signal click() {
    return dying(tone(Wave::sine, glide(1500, 820, 0.008), 0.07), 0.001).level(1) +
           tick(3500, 0.008).level(0.2);
}

Signal typing() {
    constexpr int keys = 12;
    constexpr double gap = 0.075;
    engine::Random random;
    Signal line;
    // The key's number seeds its tick, so that the strokes differ in their noise as well as in
    // pitch and force.
    for (int key = 0; key < keys; ++key) {
        const Signal stroke =
            tick(random.between(2000, 3400), 0.02, key).level(1) + thump(260, 0.03).level(0.5);
        const double force = random.between(0.6f, 1.0f);
        // Each stroke lands 0.1 to 0.4 of a gap late, so neighbours are 52.5 to 97.5 ms apart:
        // uneven, but never out of order.
        line.add((key + random.between(0.1f, 0.4f)) * gap, stroke * force);
    }
    // The loop lasts 12 * 0.075 = 0.9 s, whatever the last stroke does.
    return line.looped(keys * gap);
}

Signal whoosh() {
    // The attack fills the whole hold, so the sound swells for 0.16 s and falls to 0 at 0.35 s,
    // where the noise ends.
    return noise(0.35).bandPass(through({{0, 450}, {0.18, 2200}, {0.35, 1300}}), 2.5) *
           held(0.16, 0.16, 0.19);
}

Signal shutter() {
    const Signal recharge = dying(tone(Wave::sine, glide(2500, 7000, 0.2), 0.4), 0.05);
    return tick(2800, 0.03).level(1) + tick(1500, 0.05).after(0.07).level(0.9) +
           recharge.after(0.1).level(0.2);
}

Signal star() {
    // The wobble swings the gain between 0.2 and 1.8, 28 times a second, which makes the hiss
    // twinkle.
    const Signal glitter = dying(noise(0.6).highPass(8000) * wobble(28, 0.8), 0.1);
    return (play(bell, "A5 D6 F#6 A6 D7", 0.05).level(1) + glitter.level(0.1)).in(hall);
}

Signal ratingStar() {
    // The thump settles at 147 Hz, a D three octaves below the chord's D6, so it sounds in key.
    return (play(bell, "D6+A6", 0.1).level(1) + thump(147, 0.2).level(0.7) +
            tick(6000, 0.2).level(0.15))
        .in(hall);
}

Signal win() {
    constexpr double step = 0.11;
    // Brass and bass have 21 steps each, in bars of 6, 6 and 9. The last chord falls on step 12,
    // together with the drum's final accent and the cymbal.
    const Signal fanfare =
        play(brass, "A4 D5 F#5 A5 - F#5 | G5+D5 - - A5+E5 - - | D6+A5+F#5 - - - - - - - -", step);
    const Signal low = play(bass, "D2 - - - - - | Bb1 - - C2 - - | D2 - - - - - - - -", step);
    const Signal drums =
        beat(snareDrum(), "XxxX..X..XxxX", step).level(1) + cymbal().after(12 * step).level(0.6);
    return (fanfare.level(1) + low.level(0.5) + drums.level(0.35)).in(hall);
}

Signal loss() {
    constexpr double step = 0.16;
    // The lower voice and the bass sink by semitones, two steps to a note, and the last chord is
    // held for six. The closing filter darkens the brass on the way down.
    const Signal lament = play(brass, "A4+F4 - G#4+E4 - G4+Eb4 - F4+D4 - - - - -", step);
    const Signal low = play(bass, "F2 - E2 - Eb2 - D2 - - - - -", step);
    return (lament.lowPass(glide(2500, 600, 1.2)).level(1) + low.level(0.5)).in(hall);
}

}  // namespace

Recipes interfaceRecipes() {
    return {
        {sounds::click, 0.08, click},
        {sounds::typing, 0.035, typing},
        {sounds::whoosh, 0.1, whoosh},
        {sounds::shutter, 0.08, shutter},
        {sounds::padChime, 0.14, [] { return play(marimba, "D4+D5 . A4 D5+F#5", 0.1).in(hall); }},
        {sounds::ring, 0.15, [] { return play(bell, "B5 E6", 0.07).in(hall); }},
        {sounds::success, 0.15,
         [] { return play(flute, "D5 F#5 A5 D6+F#5 - - -", 0.085).in(hall); }},
        {sounds::star, 0.15, star},
        {sounds::ratingStar, 0.16, ratingStar},
        {sounds::win, 0.16, win},
        {sounds::loss, 0.12, loss},
    };
}

}  // namespace content::synthesis
