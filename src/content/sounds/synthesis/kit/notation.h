// Music written as text, one word to a step: "C5 - E5 . | G4+B4 - - -". A word is a note, or a
// chord of notes joined by "+"; "-" holds the last one, "." rests, and "|" only helps the eye. A
// note is a letter, perhaps "#" or "b", and an octave: "A4" is 440 Hz.
#pragma once

#include <functional>
#include <string_view>

#include "content/sounds/synthesis/kit/signal.h"

namespace content::synthesis {

// Sounds one note, held for that long; it may ring on afterwards.
using Instrument = std::function<Signal(double hertz, double seconds)>;

double pitchOf(std::string_view note);

Signal play(const Instrument& instrument, std::string_view notes, double step);

// A drum's part, one character to a step: "X" is an accent, "x" a soft beat, "." a rest.
Signal beat(const Signal& drum, std::string_view pattern, double step);

}  // namespace content::synthesis
