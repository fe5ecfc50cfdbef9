/*
 * Implements the filters and the reverberation of Signal. The low, high and band passes share one
 * loop that runs a two-pole filter over the samples and picks one of its outputs. A room is made
 * by adding up several repeating echoes, smearing the sum and laying it under the dry sound.
 * Results are longer than their input, which leaves time for the sound to die away.
 */
#include <algorithm>

#include "content/sounds/synthesis/kit/signal.h"

namespace content::synthesis {
namespace {

Signal lengthened(Signal signal, double seconds) {
    signal.samples.resize(signal.samples.size() + samplesIn(seconds));
    return signal;
}

struct Bands {
    double low, middle, high;
};

// A state-variable filter of two poles, which stays stable however fast it is swept.
class TwoPoleFilter {
public:
    explicit TwoPoleFilter(double resonance) : damping_(1 / resonance) {}

    void tune(double hertz) {
        constexpr double highest = 0.45 * sampleRate;
        // The tangent runs off to infinity at half the sample rate, so the pitch is capped a
        // little below that.
        rate_ = std::tan(std::numbers::pi * std::min(hertz, highest) / sampleRate);
    }

    Bands split(double input) {
        // The other two bands depend on this one within the same sample, so it is solved for
        // first. The three bands returned add up to the input.
        const double high =
            (input - (damping_ + rate_) * first_ - second_) / (1 + rate_ * (damping_ + rate_));
        const double band = rate_ * high + first_;
        const double low = rate_ * band + second_;
        // These carry the filter's state to the next sample, so split() has to run once per
        // sample, in order.
        first_ = band + rate_ * high;
        second_ = low + rate_ * band;
        // The damping evens out the gain of the middle band, which is 1 at the tuned pitch
        // whatever the resonance.
        return {low, band * damping_, high};
    }

private:
    double damping_;
    double rate_ = 0;
    double first_ = 0;
    double second_ = 0;
};

Signal filtered(const Signal& input, double Bands::*band, const Shape& hertz, double resonance) {
    constexpr double ringing = 0.04;
    constexpr std::size_t samplesPerTuning = 8;
    Signal output = lengthened(input, ringing);
    TwoPoleFilter filter(resonance);
    for (std::size_t index = 0; index < output.samples.size(); ++index) {
        // Retuning costs a tangent, so it is done on one sample in 8. Index 0 is among them, so
        // the filter is tuned before its first use.
        if (index % samplesPerTuning == 0) filter.tune(hertz.at(timeOf(index)));
        output.samples[index] = filter.split(output.samples[index]).*band;
    }
    return output;
}

// An echo that repeats, a little duller each time.
Signal echoes(const Signal& input, double gap, double decay) {
    constexpr double brightness = 0.6;
    // Chosen so that the echoes fall to a thousandth, or 60 dB down, after `decay` seconds. A gap
    // of 0.03 and a decay of 1.5 make 50 rounds at about 0.87 each.
    const double feedback = std::pow(0.001, gap / decay);
    const std::size_t delay = samplesIn(gap);
    Signal output = input * 0;
    double dulled = 0;
    for (std::size_t index = delay; index < input.samples.size(); ++index) {
        dulled += brightness * (output.samples[index - delay] - dulled);
        output.samples[index] = input.samples[index - delay] + feedback * dulled;
    }
    return output;
}

// Smears each echo into many, without colouring them.
Signal diffused(const Signal& input, double gap) {
    constexpr float feedback = 0.6f;
    const std::size_t delay = samplesIn(gap);
    // An all-pass filter: a single 1 comes out as -0.6, 0.64, 0.384 and so on, one gap apart, with
    // its energy unchanged.
    Signal output = input * -feedback;
    for (std::size_t index = delay; index < input.samples.size(); ++index) {
        output.samples[index] +=
            input.samples[index - delay] + feedback * output.samples[index - delay];
    }
    return output;
}

}  // namespace

Signal Signal::lowPass(const Shape& hertz, double resonance) const {
    return filtered(*this, &Bands::low, hertz, resonance);
}

Signal Signal::highPass(const Shape& hertz) const {
    constexpr double noResonance = 0.7;
    return filtered(*this, &Bands::high, hertz, noResonance);
}

Signal Signal::bandPass(const Shape& hertz, double sharpness) const {
    return filtered(*this, &Bands::middle, hertz, sharpness);
}

Signal Signal::in(const Room& room) const {
    // No gap is a multiple of another, so the echoes never fall together into a note.
    constexpr double echoGaps[] = {0.0297, 0.0331, 0.0371, 0.0411, 0.0437, 0.0479};
    constexpr double diffusionGaps[] = {0.0089, 0.0053, 0.0017};

    // The echoes are no longer than what they are made from, so the silence for them to fade in is
    // added first.
    const Signal dry = lengthened(*this, room.decay);
    Signal wet;
    for (const double gap : echoGaps) wet.add(0, echoes(dry, gap * room.size, room.decay));
    for (const double gap : diffusionGaps) wet = diffused(wet, gap * room.size);
    // The loudness is taken from the sound as it came in, without the added silence.
    return dry + wet.level(room.wet * loudness());
}

}  // namespace content::synthesis
