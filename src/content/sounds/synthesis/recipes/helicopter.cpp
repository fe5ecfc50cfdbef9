#include "content/sounds/synthesis/recipes/recipe.h"

namespace content::synthesis {
namespace {

struct Rotor {
    double slapsPerSecond;  // a whole number of them must fit the loop
    double slapPitch;
    double turbinePitch;
};

constexpr double rotorLoop = 2;
constexpr Rotor lightRotor{.slapsPerSecond = 16, .slapPitch = 78, .turbinePitch = 3100};
constexpr Rotor heavyRotor{.slapsPerSecond = 10, .slapPitch = 56, .turbinePitch = 2150};

// Each blade strikes the wake of the one before it. No two slaps are quite alike.
Signal bladeSlaps(const Rotor& rotor) {
    const double gap = 1 / rotor.slapsPerSecond;
    Signal slaps;
    for (int blade = 0; blade * gap < rotorLoop; ++blade) {
        const Signal slap = thump(rotor.slapPitch, 1.1 * gap).level(1) +
                            tick(6 * rotor.slapPitch, 0.7 * gap, blade).lowPass(2200).level(0.6);
        slaps.add(blade * gap, slap * (blade % 2 == 0 ? 1 : 0.8));
    }
    return slaps;
}

Signal turbine(const Shape& hertz, double seconds) {
    return drone(Wave::sine, hertz, seconds) + drone(Wave::sine, hertz * 0.503, seconds) * 0.7 +
           drone(Wave::sine, hertz * 1.49, seconds) * 0.3 +
           noise(seconds, 1).bandPass(hertz, 5) * 3;
}

Signal flying(const Rotor& rotor) {
    const Shape gusts = wobble(rotor.slapsPerSecond, 0.7);
    const Signal downwash = noise(rotorLoop, 2).bandPass(520, 0.6).lowPass(2500) * gusts;
    const Signal tailRotor = drone(Wave::saw, 5.5 * rotor.slapsPerSecond, rotorLoop).lowPass(520);
    const Signal whine = turbine(rotor.turbinePitch * wobble(1 / rotorLoop, 0.003), rotorLoop);
    return (bladeSlaps(rotor).level(1) + downwash.level(0.4) + tailRotor.level(0.22) +
            whine.level(0.07))
        .looped(rotorLoop)
        .saturated(2.2);
}

// The whole machine while its speed changes, where 1 is flying speed.
Signal spooling(const Shape& speed, double seconds) {
    Signal blades = noise(seconds, 3).bandPass(120 + speed * 260, 0.9).lowPass(1200);
    const Signal passing = tone(Wave::sine, speed * lightRotor.slapsPerSecond, blades.seconds());
    for (std::size_t index = 0; index < blades.samples.size(); ++index) {
        blades.samples[index] *= std::pow(0.5 + 0.5 * passing.samples[index], 3);
    }
    const Signal gears = tone(Wave::saw, speed * 190, seconds).lowPass(700);
    return blades.level(1) + gears.level(0.25) +
           turbine(speed * lightRotor.turbinePitch, seconds).level(0.3);
}

// It fades as the rotor's loop takes over.
Signal engineStart() {
    const Signal igniter = repeated(tick(3200, 0.015), 4, 0.09);
    const Signal ignition = dying(noise(0.9, 4).lowPass(300), 0.08).after(0.3);
    return igniter.level(0.2) + ignition.level(0.7) +
           spooling(glide(0.08, 1.03, 0.7), 2.4) * held(1.3, 0.3, 1.1);
}

Signal engineStop() {
    return spooling(glide(1, 0.05, 1.3), 3.2) * held(0.5, 0.02, 2.7);
}

}  // namespace

// These are baked loud, since the flight model plays them at a third of full volume.
Recipes helicopterRecipes() {
    return {
        {sounds::rotor, 0.3, [] { return flying(lightRotor); }},
        {sounds::heavyRotor, 0.32, [] { return flying(heavyRotor); }},
        {sounds::engineStart, 0.27, [] { return engineStart().saturated(2); }},
        {sounds::engineStop, 0.27, [] { return engineStop().saturated(2); }},
    };
}

}  // namespace content::synthesis
