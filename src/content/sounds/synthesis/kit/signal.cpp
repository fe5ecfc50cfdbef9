/*
 * Measures, mixes, scales and folds signals sample by sample. add changes its own signal, while
 * the operators work on a left side taken by value, so level, saturated and looped can leave
 * theirs untouched. level divides by loudness() and saturated by peak(), so both need a signal
 * that is not silent.
 */
#include "content/sounds/synthesis/kit/signal.h"

#include <algorithm>

namespace content::synthesis {

double Signal::peak() const {
    float highest = 0;
    for (const float sample : samples) highest = std::max(highest, std::abs(sample));
    return highest;
}

double Signal::loudness() const {
    const std::size_t window = samplesIn(0.1);
    double energy = 0;
    double most = 0;
    for (std::size_t index = 0; index < samples.size(); ++index) {
        energy += samples[index] * samples[index];
        // Dropping the sample that leaves the window keeps a running sum over the last 3200
        // samples, without adding them up afresh at each step.
        if (index >= window) energy -= samples[index - window] * samples[index - window];
        most = std::max(most, energy);
    }
    // A sound shorter than the window is still divided by all of it: 800 samples at 1 give
    // sqrt(800 / 3200) = 0.5.
    return std::sqrt(most / window);
}

Signal& Signal::add(double time, const Signal& other) {
    // The time must not be negative, as it becomes an unsigned index.
    std::size_t index = samplesIn(time);
    samples.resize(std::max(samples.size(), index + other.samples.size()));
    for (const float sample : other.samples) samples[index++] += sample;
    return *this;
}

Signal Signal::level(double wanted) const {
    return *this * (wanted / loudness());
}

Signal Signal::saturated(double drive) const {
    const double highest = peak();
    // Dividing by tanh(drive) below leaves the highest peak where it was, while quieter samples
    // are raised towards it.
    Signal result = *this;
    for (float& sample : result.samples)
        sample = highest * std::tanh(drive * sample / highest) / std::tanh(drive);
    return result;
}

Signal Signal::looped(double period) const {
    Signal loop{std::vector<float>(samplesIn(period))};
    for (std::size_t index = 0; index < samples.size(); ++index) {
        // The remainder wraps a long tail round as often as it needs; a signal shorter than the
        // period is followed by silence.
        loop.samples[index % loop.samples.size()] += samples[index];
    }
    return loop;
}

Signal operator+(Signal a, const Signal& b) {
    a.add(0, b);
    return a;
}

Signal operator*(Signal signal, const Shape& gain) {
    for (std::size_t index = 0; index < signal.samples.size(); ++index) {
        signal.samples[index] *= gain.at(timeOf(index));
    }
    return signal;
}

}  // namespace content::synthesis
