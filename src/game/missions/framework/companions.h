// The shapes of the triggers that stand below a mission's script and report to it. Each mission
// names its own, as in
//
//     class CheckStar : public MissionStar<CheckMain> {};
#pragma once

#include <utility>

#include "game/core/state/is_player.h"

namespace game {

template <class Script>
class Companion : public Component {
public:
    Ref<Script> myMission;

    void onCreate() override { myMission = object().template findAbove<Script>(); }
};

enum class UsedUpBy { helicopter, anything };

// A star to fly through, for a script with getStar().
template <class Script, UsedUpBy usedUpBy = UsedUpBy::helicopter>
class MissionStar : public Companion<Script> {
public:
    bool already = false;

    void onTriggerBegin(Collider& other) override {
        if (!isPlayer(other) && usedUpBy == UsedUpBy::helicopter) return;
        if (std::exchange(already, true) || !isPlayer(other)) return;
        this->object().setActive(false);
        this->myMission->getStar();
    }
};

// A zone whose script hears of each collider of the helicopter that enters, and through
// ExitSlowMode() when the last has left.
template <class Script>
class CountingZone : public Companion<Script> {
public:
    int nbCol = 0;

    void onTriggerBegin(Collider& other) override {
        if (!counts(other)) return;
        ++nbCol;
        reportEntry();
    }

    void onTriggerEnd(Collider& other) override {
        if (!counts(other) || --nbCol > 0) return;
        nbCol = 0;
        this->myMission->ExitSlowMode();
    }

private:
    virtual bool counts(const Collider& other) const { return isPlayer(other); }
    virtual void reportEntry() = 0;
};

template <class Script>
class SlowZone : public CountingZone<Script> {
    void reportEntry() override { this->myMission->EnterSlowMode(); }
};

// The zone round a load. Any other number is a zone round the place that it is to go to.
inline constexpr int pickUpZone = 0;

template <class Script>
class NumberedZone : public CountingZone<Script> {
public:
    int ID = pickUpZone;

private:
    void reportEntry() override { this->myMission->EnterSlowMode(ID); }
};

}  // namespace game
