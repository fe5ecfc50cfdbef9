// Where signals begin: tones, noise, and things that ring or rattle.
#pragma once

#include <functional>
#include <initializer_list>

#include "content/sounds/synthesis/kit/signal.h"
#include "engine/math/random.h"

namespace content::synthesis {

enum class Wave { sine, saw, square };

Signal tone(Wave wave, const Shape& hertz, double seconds);

// A tone for a loop: its pitch is bent, too little to hear, so that it ends on a whole cycle.
Signal drone(Wave wave, const Shape& hertz, double seconds);

// White noise. Layers of one sound should have different seeds.
Signal noise(double seconds, int seed = 0);

// The signal, dying away as if struck, by the time it ends.
Signal dying(const Signal& signal, double attack = 0.002);

struct Partial {
    double ratio;  // of its pitch to the lowest
    double gain;
};

// Something struck: sine partials, of which the higher die the sooner.
Signal ringing(double hertz, double seconds, std::initializer_list<Partial> partials);
Signal metal(double hertz, double seconds);

// A short burst of noise round one pitch.
Signal tick(double hertz, double seconds, int seed = 0);

// A low blow whose pitch drops as it dies.
Signal thump(double hertz, double seconds);

// `count` small sounds at random moments and loudnesses, each made anew by `make`.
Signal scattered(int count, double seconds, const std::function<Signal(engine::Random&)>& make);

// Bubbles bursting, each with a note that rises.
Signal bubbles(int count, double seconds);

// The signal every `gap` seconds.
Signal repeated(const Signal& signal, int count, double gap);

}  // namespace content::synthesis
