/*
 * Makes people and animals call by sending a buzzing tone and some breath through three resonances
 * that move from one vowel to another. The recipes differ in pitch curve, vowels, length and size
 * of mouth, and all go through call. Those heard at a distance are then placed in the outdoor
 * room.
 */
#include "content/sounds/synthesis/recipes/recipe.h"

namespace content::synthesis {
namespace {

// A vowel is told by the two lowest resonances of the mouth, in hertz.
struct Vowel {
    double first;
    double second;
};

constexpr Vowel ah{760, 1200};
constexpr Vowel eh{580, 1800};
constexpr Vowel ee{330, 2250};
constexpr Vowel oh{500, 880};
constexpr Vowel oo{320, 720};
constexpr Vowel hum{230, 500};

struct Call {
    double seconds;
    Shape pitch;
    Vowel from;
    Vowel to;
    double mouth = 1;  // raises the resonances, for a smaller one
};

Signal call(const Call& call) {
    const Shape pitch = call.pitch * (0.99 + wander(30, call.seconds, 1) * 0.02);
    // Breath comes first and the buzz fades in between 0.02 and 0.08 s, which gives the call a
    // soft, h-like start.
    const Signal throat = tone(Wave::saw, pitch, call.seconds) * through({{0.02, 0}, {0.08, 1}}) +
                          noise(call.seconds) * glide(0.8, 0.1, 0.05);
    // Picks the first or second resonance by member pointer. It stays on the old vowel for 0.3 of
    // the call and reaches the new one at 0.8. For a mouth of 1.18, the 580 Hz of eh becomes about
    // 684.
    const auto resonance = [&](double Vowel::*which) {
        return call.mouth * through({{0.3 * call.seconds, call.from.*which},
                                     {0.8 * call.seconds, call.to.*which}});
    };
    // The signs alternate because neighbouring band-passes pull in opposite phase between their
    // peaks, where adding them alike would tend to cancel the sound.
    const Signal voice = throat.bandPass(resonance(&Vowel::first), 5) +
                         throat.bandPass(resonance(&Vowel::second), 8) * -0.9 +
                         throat.bandPass(2700 * call.mouth, 10) * 0.4;
    return voice.lowPass(4000) * held(0.7 * call.seconds, 0.04, 0.3 * call.seconds);
}

constexpr Room outdoors{.decay = 0.6, .wet = 0.15, .size = 2.5};

// "Hey-oh!", on the falling third that people everywhere call with.
Signal hail(double hertz, double mouth) {
    const Shape rising = hertz * through({{0, 0.8}, {0.12, 1}, {0.4, 1.02}});
    const Shape falling = hertz * through({{0, 0.88}, {0.3, 0.84}, {0.55, 0.7}});
    // The second call starts 0.04 s before the first ends, so the two syllables run together.
    return (call({0.4, rising, eh, ee, mouth}) + call({0.55, falling, oh, oo, mouth}).after(0.36))
        .in(outdoors);
}

Signal cry() {
    return call({0.8, through({{0, 330}, {0.12, 470}, {0.8, 210}}), ah, oh, 1.1}).in(outdoors);
}

Signal cow() {
    return call({1.2, through({{0, 95}, {0.35, 135}, {0.9, 128}, {1.2, 90}}), hum, oh, 0.85});
}

Signal sheep() {
    constexpr double bleats = 10;
    // Pitch and loudness shake at the same rate, so they read as a single bleat.
    return call({0.75, glide(320, 270, 0.4) * wobble(bleats, 0.05), eh, ah, 1.25}) *
           wobble(bleats, 0.55);
}

Signal wolf() {
    return call({1.6, through({{0, 330}, {0.3, 560}, {1.1, 540}, {1.6, 380}}), oh, oo, 1.3})
        .in(outdoors);
}

}  // namespace

Recipes voiceRecipes() {
    return {
        {sounds::manCalling, 0.2, [] { return hail(250, 1); }},
        {sounds::womanCalling, 0.2, [] { return hail(430, 1.18); }},
        {sounds::cry, 0.2, cry},
        {sounds::cow, 0.2, cow},
        {sounds::sheep, 0.18, sheep},
        {sounds::wolf, 0.16, wolf},
    };
}

}  // namespace content::synthesis
