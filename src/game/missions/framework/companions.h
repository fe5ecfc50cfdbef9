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

// For a script with EnterSlowMode(), which hears of each collider of the helicopter that enters,
// and ExitSlowMode(), which hears when the last has left.
template <class Script>
class SlowZone : public Companion<Script> {
public:
    int nbCol = 0;

    void onTriggerBegin(Collider& other) override {
        if (!isPlayer(other)) return;
        ++nbCol;
        this->myMission->EnterSlowMode();
    }

    void onTriggerEnd(Collider& other) override {
        if (!isPlayer(other) || --nbCol > 0) return;
        nbCol = 0;
        this->myMission->ExitSlowMode();
    }
};

}  // namespace game
