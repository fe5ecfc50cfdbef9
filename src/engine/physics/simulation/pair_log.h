// Remembers which volumes touch, and turns each step's set into begin, stay and end reports. The
// reports run game code, which may switch any collider off, so nothing is trusted across one.
#pragma once

#include <map>
#include <span>
#include <unordered_map>

#include "engine/physics/simulation/dynamics.h"
#include "engine/scene/ref.h"

namespace engine {

using VolumesById = std::unordered_map<int, Volume*>;

class PairLog {
public:
    enum class Kind { contacts, triggers };

    PairLog(Kind kind, const VolumesById& volumes) : kind_(kind), volumes_(volumes) {}

    // The touches come in order of their ids. Ends are reported first.
    void report(std::span<const Meeting> touches);

    // Ends the pairs of a volume that is going away, and tells those that it leaves behind.
    void forget(const Volume& volume);

    void forEachOpen(auto visit) const {
        for (const auto& [ids, pair] : open_) visit(pair.touch);
    }

private:
    enum class Phase { begin, stay, end };

    struct Side {
        Collider* collider;
        // The object of its body, if that is not the collider's own.
        Ref<Object> carrier;
        bool hasBegun = false;
    };

    struct Pair {
        Meeting touch;
        Side sides[2];
    };

    using Ids = std::pair<int, int>;

    void reportEnds(std::span<const Meeting> touches);
    void reportTouch(const Meeting& touch);
    Pair* open(const Meeting& touch);
    Callback callbackOf(Phase phase) const;
    bool isHeard(const Side& side, Phase phase) const;
    bool isLive(Ids ids, int side) const;
    void tell(const Pair& pair, int side, Phase phase) const;
    void tell(Object& object, const Contact& contact, Phase phase) const;

    Kind kind_;
    const VolumesById& volumes_;
    std::map<Ids, Pair> open_;
};

}  // namespace engine
