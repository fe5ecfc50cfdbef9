// The twelve helicopters: what each looks like, how it flies, and what it takes to get it.
#pragma once

#include "content/prelude.h"
#include "game/helicopter/flight/flight_tunables.h"
#include "game/menus/garage/car_info.h"

namespace content {

struct Airframe;

// A helicopter's pivot is this far above the ground that it stands on.
inline constexpr float helicopterRestHeight = 0.9f;

struct HelicopterType {
    const char* id;  // in stored keys
    Airframe (*airframe)();
    Color defaultColor;

    float topSpeed;  // metres a second
    float pickUp;    // how much the forward axis grows in a second
    float turnRate;  // radians a second
    bool isHeavy = false;

    int price = 0;  // in stars
    float hoursToUnlock = 0;
    int mapToComplete = 0;

    FlightTunables tunables() const;
    // For the garage, but without the paint's material.
    CarDescription description() const;
};

// Numbered from 1.
const HelicopterType& helicopterType(int number);

// Registers the flying templates "heli/Heli1" and so on, and the menu's "heliModel/Heli1".
void registerHelicopters();

}  // namespace content
