// One channel of sound in the making. Every operation gives a new signal, so that a recipe reads as
// a chain: `noise(1).lowPass(400).level(0.5) * struck(0.2)`. Times are seconds, pitches hertz.
#pragma once

#include <cmath>
#include <vector>

#include "content/sounds/synthesis/kit/shape.h"

namespace content::synthesis {

inline constexpr int sampleRate = 32000;

inline std::size_t samplesIn(double seconds) {
    return static_cast<std::size_t>(std::lround(seconds * sampleRate));
}

inline double timeOf(std::size_t sample) {
    return static_cast<double>(sample) / sampleRate;
}

struct Room {
    double decay = 1;  // until the echoes have fallen by 60 dB
    double wet = 0.2;  // their loudness, against the sound's own
    double size = 1;   // stretches the time between them
};

struct Signal {
    std::vector<float> samples;

    double seconds() const { return timeOf(samples.size()); }
    double peak() const;
    // The root mean square of its loudest tenth of a second.
    double loudness() const;

    // Mixes another signal in, growing if need be.
    Signal& add(double time, const Signal& other);

    Signal after(double delay) const { return Signal().add(delay, *this); }
    // Scaled to that loudness, so that the figures of a mix say what is heard.
    Signal level(double loudness) const;
    // Rounds off the peaks, as an overdriven speaker does. A drive of 1 is gentle, 5 harsh.
    Signal saturated(double drive) const;
    // Whatever runs past `period` is laid over the beginning, which makes a seamless loop of
    // anything that was filtered or left to ring. Saturate after this, not before.
    Signal looped(double period) const;

    // The filters and the room make a signal longer, by the time they ring on.
    Signal lowPass(const Shape& hertz, double resonance = 0.7) const;
    Signal highPass(const Shape& hertz) const;
    Signal bandPass(const Shape& hertz, double sharpness) const;
    Signal in(const Room& room) const;
};

Signal operator+(Signal a, const Signal& b);
Signal operator*(Signal signal, const Shape& gain);

}  // namespace content::synthesis
