// The game's mix as it comes out of the loopback device, and what can be measured of it.
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>
#include <span>
#include <utility>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/audio/mixer.h"

class Recording {
public:
    static constexpr int rate = engine::Mixer::memoryFramesPerSecond;

    // Adds the next stretch of the mix.
    void record(double seconds) {
        const std::size_t count = 2 * std::lround(seconds * rate);
        samples_.resize(samples_.size() + count);
        engine::audio().render(std::span(samples_).last(count));
    }

    float peak() const {
        float highest = 0;
        for (const float sample : samples_) highest = std::max(highest, std::abs(sample));
        return highest;
    }

    // The mean power, in decibels from full scale.
    double loudness() const {
        double sum = 0;
        for (const float sample : samples_) sum += sample * sample;
        return 10 * std::log10(sum / samples_.size());
    }

    // A click has far more of the highest tones than any sound that is meant. This is their highest
    // peak of all, over their peak in an ordinary quarter of a second.
    float sharpestEdge() const {
        constexpr std::size_t stretch = 2 * rate / 4;
        constexpr std::size_t passes = 6;
        std::vector<float> highs = samples_;
        for (std::size_t pass = 0; pass < passes; ++pass) {
            for (std::size_t at = 2; at < highs.size(); ++at) highs[at - 2] -= highs[at];
            highs.resize(highs.size() - 2);
        }
        std::vector<float> peaks(highs.size() / stretch + 1);
        for (std::size_t at = 0; at < highs.size(); ++at)
            peaks[at / stretch] = std::max(peaks[at / stretch], std::abs(highs[at]));
        std::ranges::sort(peaks);
        return peaks.back() / peaks[peaks.size() / 2];
    }

    // The strongest whole frequency of that range, in hertz.
    int strongestTone(int lowest, int highest) const {
        int strongest = lowest;
        double most = 0;
        for (int hertz = lowest; hertz <= highest; ++hertz) {
            if (const double power = powerAt(hertz); power > most) {
                most = power;
                strongest = hertz;
            }
        }
        return strongest;
    }

private:
    // Of the left channel, by Goertzel's recurrence.
    double powerAt(double hertz) const {
        const double feedback = 2 * std::cos(2 * std::numbers::pi * hertz / rate);
        double last = 0, before = 0;
        for (std::size_t index = 0; index < samples_.size(); index += 2)
            before = std::exchange(last, samples_[index] + feedback * last - before);
        return last * last + before * before - feedback * last * before;
    }

    std::vector<float> samples_;  // left and right in turn
};
