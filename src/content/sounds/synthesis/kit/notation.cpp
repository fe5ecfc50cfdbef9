/*
 * Turns written music into sound. Melodies are split into words and drum patterns read by the
 * character; in both, the position in the text times the step gives the moment at which a sound is
 * added.
 */
#include "content/sounds/synthesis/kit/notation.h"

#include <algorithm>

namespace content::synthesis {
namespace {

std::vector<std::string_view> split(std::string_view text, std::string_view separators) {
    std::vector<std::string_view> words;
    while (!text.empty()) {
        const std::size_t length = std::min(text.find_first_of(separators), text.size());
        // Separators in a row give no empty words, so extra spaces take no time.
        if (length > 0) words.push_back(text.substr(0, length));
        text.remove_prefix(std::min(length + 1, text.size()));
    }
    return words;
}

}  // namespace

double pitchOf(std::string_view note) {
    // The place of a letter is its number of semitones above C. "Bb3" is 11 - 9 - 1 = 1 semitone
    // above A, an octave down, or about 233 Hz. A note needs a capital letter and a final octave
    // digit.
    constexpr std::string_view scale = "C D EF G A B";
    const int accidental = (note[1] == '#') - (note[1] == 'b');
    const int inOctave =
        static_cast<int>(scale.find(note[0])) - static_cast<int>(scale.find('A')) + accidental;
    return 440 * std::exp2(note.back() - '4' + inOctave / 12.0);
}

Signal play(const Instrument& instrument, std::string_view notes, double step) {
    const std::vector<std::string_view> words = split(notes, " |");
    Signal part;
    for (auto word = words.begin(); word != words.end(); ++word) {
        if (*word == "-" || *word == ".") continue;
        // With a step of 0.25, "C4 - . E4" plays C4 for 0.5 seconds and E4 from 0.75.
        const auto end = std::find_if(word + 1, words.end(), [](auto next) { return next != "-"; });
        for (const std::string_view note : split(*word, "+")) {
            part.add((word - words.begin()) * step, instrument(pitchOf(note), (end - word) * step));
        }
    }
    return part;
}

Signal beat(const Signal& drum, std::string_view pattern, double step) {
    const Signal soft = drum * 0.45;
    Signal part;
    for (std::size_t index = 0; index < pattern.size(); ++index) {
        // Any character but '.' and 'X' is a soft stroke, even a space or a bar line.
        if (pattern[index] != '.') part.add(index * step, pattern[index] == 'X' ? drum : soft);
    }
    return part;
}

}  // namespace content::synthesis
