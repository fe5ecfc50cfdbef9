// What the garage knows of one helicopter: its ratings, its paint and what locks it.
#pragma once

#include <string>

#include "engine/render/material.h"
#include "engine/scene/component.h"
#include "game/prelude.h"

namespace game {

struct CarDescription {
    std::string ID;  // in stored keys
    std::string Name;

    // Acceleration, speed and handling, in percent.
    float Acc100 = 50;
    float Speed100 = 50;
    float Hand100 = 50;

    SharedMaterial MainTexture;  // the paint
    Color defaultColor;
    bool canColor = false;

    // The first of these locks that is set decides, and the others do not count.
    bool CompleteMapUnlock = false;
    int mapNubmerUnlock = 0;
    bool TimeToUnlock = false;
    float TimeToUnlockDay = 1;  // after the first launch, in units of `secondsPerLockUnit`
    bool DateToUnlock = false;  // never opens
    int StarToUnlock = 0;       // the price

    static constexpr double secondsPerLockUnit = 172'800;
};

class CarInfo : public Component, public CarDescription {
public:
    using Definition = CarDescription;
    explicit CarInfo(Definition definition) : CarDescription(std::move(definition)) {}

    bool isOwned() const;
    void markOwned() const;

    // Negative once the time lock is open.
    double secondsLocked() const;

    void restorePaint();
    void storePaint() const;

    // Makes its colour that of the next flight, whichever helicopter flies it.
    void makePaintCurrent() const;
};

}  // namespace game
