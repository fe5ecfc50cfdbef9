/*
 * Keeps the constant table of helicopter types and turns its rows into what other code needs. A
 * row becomes flight settings through tunables(), and a garage card through description(), whose
 * bars compare it with the rest of the fleet. registerHelicopters() stores two builders for each
 * number, one for flying and one for the menu. The position in the table is the number minus one,
 * so reordering rows changes which helicopter a number means.
 */
#include "content/helicopters/fleet.h"

#include <algorithm>
#include <array>

#include "content/helicopters/airframes/airframes.h"
#include "content/helicopters/flying_helicopter.h"
#include "content/helicopters/helicopter_model.h"
#include "engine/physics/physics.h"
#include "engine/scene/resources.h"
#include "game/core/startup/stored_settings.h"
#include "game/core/state/config.h"
#include "game/core/state/progress.h"

namespace content {
namespace {

using namespace airframes;

// The default settings, from which the first row takes its three figures, so its tunables() gives
// those three back unchanged.
constexpr FlightTunables standard;

// clang-format off
constexpr std::array<HelicopterType, helicopterCount> fleet{{
    {.id = "warden",     .airframe = warden,     .defaultColor = defaultPaint,
     .topSpeed = standard.FORWARD_MAXSPEED, .pickUp = standard.FORWARD_INERTIE_ACC, .turnRate = standard.TURN_MAXSPEED},
    {.id = "dewdrop",    .airframe = dewdrop,    .defaultColor = palette::teal,
     .topSpeed = 40, .pickUp = 1.5f, .turnRate = 1.05f, .price = 3},
    {.id = "lifeline",   .airframe = lifeline,   .defaultColor = palette::yellow,
     .topSpeed = 42, .pickUp = 1.4f, .turnRate = 0.9f, .price = 6},
    {.id = "silverfin",  .airframe = silverfin,  .defaultColor = palette::silver,
     .topSpeed = 45, .pickUp = 1.3f, .turnRate = 0.85f, .price = 9},
    {.id = "packmule",   .airframe = packmule,   .defaultColor = palette::blue,
     .topSpeed = 44, .pickUp = 1.7f, .turnRate = 0.75f, .isHeavy = true, .price = 12},
    {.id = "thornback",  .airframe = thornback,  .defaultColor = palette::olive,
     .topSpeed = 45, .pickUp = 1.6f, .turnRate = 1.0f, .hoursToUnlock = 24},
    {.id = "swiftlet",   .airframe = swiftlet,   .defaultColor = palette::green,
     .topSpeed = 43, .pickUp = 1.9f, .turnRate = 1.15f, .price = 15},
    {.id = "longshanks", .airframe = longshanks, .defaultColor = palette::orange,
     .topSpeed = 44, .pickUp = 2.1f, .turnRate = 0.9f, .isHeavy = true, .price = 18},
    {.id = "nightjar",   .airframe = nightjar,   .defaultColor = palette::slate,
     .topSpeed = 47, .pickUp = 1.8f, .turnRate = 1.05f, .hoursToUnlock = 48},
    {.id = "sunchaser",  .airframe = sunchaser,  .defaultColor = palette::red,
     .topSpeed = 50, .pickUp = 2.0f, .turnRate = 0.95f, .price = 22},
    {.id = "ironbeak",   .airframe = ironbeak,   .defaultColor = palette::ochre,
     .topSpeed = 49, .pickUp = 2.1f, .turnRate = 1.1f, .price = 30},
    {.id = "colossus",   .airframe = colossus,   .defaultColor = palette::white,
     .topSpeed = 50, .pickUp = 2.2f, .turnRate = 1.0f, .isHeavy = true, .mapToComplete = 1},
}};
// clang-format on

// In percent. The best of the fleet fills its bar, and the worst still shows some.
float rating(const HelicopterType& type, float HelicopterType::*quality) {
    // A type halfway between worst and best gets lerp(30, 100, 0.5) = 65. A change to one row can
    // therefore move the bars of the others.
    constexpr float lowestRating = 30;
    const auto [worst, best] = std::ranges::minmax(fleet, {}, quality);
    return lerp(lowestRating, 100, fractionBetween(worst.*quality, best.*quality, type.*quality));
}

}  // namespace

// Sets three figures from the row, then the rotor's start. Settings not touched here keep their
// defaults, so they are the same for the whole fleet.
FlightTunables HelicopterType::tunables() const {
    FlightTunables tunables{
        .FORWARD_MAXSPEED = topSpeed, .TURN_MAXSPEED = turnRate, .FORWARD_INERTIE_ACC = pickUp};
    // The rotor reaches its full speed just as the lift equals the weight. Any less, and it would
    // jump at full power, and drone too low all through a mission that starts in the air.
    tunables.rotatePaleStart = tunables.rotatePaleIdle / gravity;
    return tunables;
}

// The locks follow from nonzero fields: a map number, hours or a price. With 24 hours, the time is
// 24 * 3600 = 86400 seconds, divided by the length of a lock unit.
CarDescription HelicopterType::description() const {
    constexpr float secondsPerHour = 3600;
    return {.ID = id,
            .Name = id,
            .Acc100 = rating(*this, &HelicopterType::pickUp),
            .Speed100 = rating(*this, &HelicopterType::topSpeed),
            .Hand100 = rating(*this, &HelicopterType::turnRate),
            .defaultColor = defaultColor,
            .canColor = true,
            .CompleteMapUnlock = mapToComplete != 0,
            .mapNubmerUnlock = mapToComplete,
            .TimeToUnlock = hoursToUnlock > 0,
            .TimeToUnlockDay = static_cast<float>(hoursToUnlock * secondsPerHour /
                                                  CarDescription::secondsPerLockUnit),
            .StarToUnlock = price};
}

const HelicopterType& helicopterType(int number) {
    // Number 1 reads index 0 and number 12 reads index 11. A number outside that range makes at()
    // throw, including 0, whose index of -1 turns into a huge unsigned one.
    return fleet.at(number - 1);
}

void registerHelicopters() {
    for (int number = 1; number <= helicopterCount; ++number) {
        const std::string name = "/Heli" + std::to_string(number);
        // The number is captured by value, since the loop variable does not outlive the loop.
        resources().addTemplate("heli" + name,
                                [number](Object& root) { buildFlyingHelicopter(root, number); });
        // The colour is read inside the builder, so the model wears the paint set when it is
        // built, not when it was registered.
        resources().addTemplate("heliModel" + name, [number](Object& root) {
            addIdlingHelicopter(root, number, Config::COLORCAR);
        });
    }
}

}  // namespace content
