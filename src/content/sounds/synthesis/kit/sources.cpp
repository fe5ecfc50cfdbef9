/*
 * Generates raw waves and seeded noise, then shapes and sums them into struck, bubbling or
 * rattling sounds. Pitched sounds run through tone, which carries a phase from sample to sample,
 * and dying gives the percussive ones their envelope. scattered and repeated place sounds on a
 * timeline with add, so the result can run on past the last start.
 */
#include "content/sounds/synthesis/kit/sources.h"

namespace content::synthesis {
namespace {

// The jump is rounded over the samples on either side; a sharp one would alias into false notes.
double saw(double phase, double step) {
    const double ramp = 2 * phase - 1;
    // At the jump the bare ramp goes from 1 to -1. These terms bring both sides to 0 there and
    // fade out one step away.
    if (phase < step) return ramp + std::pow(1 - phase / step, 2);
    if (phase > 1 - step) return ramp - std::pow(1 - (1 - phase) / step, 2);
    return ramp;
}

double fractionOf(double cycles) {
    return cycles - std::floor(cycles);
}

double heightOf(Wave wave, double phase, double step) {
    if (wave == Wave::sine) return std::sin(fullTurn * phase);
    if (wave == Wave::saw) return saw(phase, step);
    // Two saws half a cycle apart: their slopes cancel and leave -1 in the first half and 1 in the
    // second, with both jumps still rounded.
    return saw(phase, step) - saw(fractionOf(phase + 0.5), step);
}

}  // namespace

Signal tone(Wave wave, const Shape& hertz, double seconds) {
    Signal signal{std::vector<float>(samplesIn(seconds))};
    double phase = 0;
    for (std::size_t index = 0; index < signal.samples.size(); ++index) {
        const double step = hertz.at(timeOf(index)) / sampleRate;
        signal.samples[index] = heightOf(wave, phase, step);
        // Adding up the phase keeps the wave unbroken while the pitch changes; multiplying the
        // current pitch by the time would make it leap.
        phase = fractionOf(phase + step);
    }
    return signal;
}

Signal drone(Wave wave, const Shape& hertz, double seconds) {
    double cycles = 0;
    // Counts the cycles the tone would make, then scales the pitch to a whole number: 3118.6
    // cycles become 3119, a change of about 0.01%. Under half a cycle would round to none.
    for (std::size_t index = 0; index < samplesIn(seconds); ++index)
        cycles += hertz.at(timeOf(index)) / sampleRate;
    return tone(wave, hertz * (std::round(cycles) / cycles), seconds);
}

Signal noise(double seconds, int seed) {
    engine::Random random(seed);
    Signal signal{std::vector<float>(samplesIn(seconds))};
    for (float& sample : signal.samples) sample = random.around(1);
    return signal;
}

Signal dying(const Signal& signal, double attack) {
    const double seconds = signal.seconds();
    // After 4.5 decays about 1% is left (e^-4.5 = 0.011), which could click when cut off, so a
    // straight line takes the last 30% down to 0.
    constexpr double decaysToSilence = 4.5;
    return signal * (struck(seconds / decaysToSilence, attack) *
                     through({{0.7 * seconds, 1}, {seconds, 0}}));
}

Signal ringing(double hertz, double seconds, std::initializer_list<Partial> partials) {
    Signal sum;
    for (const auto [ratio, gain] : partials) {
        // Partials from 16000 Hz up cannot be held at this sample rate and would fold back as
        // false lower notes. Metal at 6000 Hz keeps its first three and loses the rest, from 2.76
        // * 6000 = 16560 Hz.
        if (hertz * ratio >= sampleRate / 2.0) continue;
        sum.add(0, dying(tone(Wave::sine, hertz * ratio, seconds / std::sqrt(ratio))) * gain);
    }
    return sum;
}

Signal metal(double hertz, double seconds) {
    return ringing(
        hertz, seconds,
        {{1, 1}, {1.59, 0.8}, {2.32, 0.9}, {2.76, 0.6}, {4.25, 0.5}, {5.4, 0.4}, {6.79, 0.3}});
}

Signal tick(double hertz, double seconds, int seed) {
    // Some ticks last just 6 ms, of which the default attack of 2 ms would take a third.
    constexpr double attack = 0.0005;
    return dying(noise(seconds, seed), attack).bandPass(hertz, 1.5);
}

Signal thump(double hertz, double seconds) {
    return dying(tone(Wave::sine, glide(2.5 * hertz, hertz, seconds / 10), seconds));
}

Signal scattered(int count, double seconds, const std::function<Signal(engine::Random&)>& make) {
    engine::Random random(count);
    Signal sum;
    for (int made = 0; made < count; ++made) {
        // Time and gain are drawn in statements of their own, before `make` draws from the same
        // generator. As arguments of one call they would have no fixed order.
        const double time = random.fraction() * seconds;
        const double gain = random.between(0.2f, 1.0f);
        sum.add(time, make(random) * gain);
    }
    return sum;
}

Signal bubbles(int count, double seconds) {
    return scattered(count, seconds, [](engine::Random& random) {
        const double hertz = random.between(350, 1500);
        // About 45 cycles of the starting pitch, so low bubbles last longer: 0.13 s at 350 Hz,
        // 0.03 s at 1500 Hz.
        const double life = 45 / hertz;
        return dying(tone(Wave::sine, through({{0, hertz}, {life, 1.7 * hertz}}), life));
    });
}

Signal repeated(const Signal& signal, int count, double gap) {
    Signal sum;
    for (int index = 0; index < count; ++index) sum.add(index * gap, signal);
    return sum;
}

}  // namespace content::synthesis
