// The band that plays the menu's tune and the jingles.
#pragma once

#include "content/sounds/synthesis/kit/signal.h"

namespace content::synthesis {

Signal brass(double hertz, double seconds);
Signal flute(double hertz, double seconds);
Signal strings(double hertz, double seconds);
Signal bass(double hertz, double seconds);

// These ring for their own time, however long the note is held.
Signal bell(double hertz, double seconds);
Signal marimba(double hertz, double seconds);
Signal harp(double hertz, double seconds);

Signal kickDrum();
Signal snareDrum();
Signal hiHat();
Signal cymbal();

}  // namespace content::synthesis
