// The two sources of chance. Every draw that can change the course of the game comes from the
// rules' generator; whatever is only seen or heard draws from the other, so that a run is the same
// whether or not it is rendered.
#pragma once

#include <optional>

#include "engine/math/random.h"
#include "engine/service.h"

namespace engine {

class Chance : public Service<Chance> {
public:
    // A fixed seed wins over any later seeding.
    explicit Chance(std::optional<std::uint64_t> fixedSeed = {})
        : rules(fixedSeed.value_or(0)), fixed_(fixedSeed.has_value()) {}

    void seedRules(std::uint64_t seed) {
        if (!fixed_) rules = Random(seed);
    }

    Random rules;
    Random effects;

private:
    bool fixed_;
};

inline Chance& chance() {
    return Chance::current();
}
inline Random& rulesRandom() {
    return chance().rules;
}
inline Random& effectsRandom() {
    return chance().effects;
}

}  // namespace engine
