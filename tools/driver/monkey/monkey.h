// Plays at random, as a child with the device might: sticks, keys, taps, buttons, pauses, landings
// on pads and stretches of real flying. The same seed plays the same game.
#pragma once

#include "driver/driver.h"
#include "driver/pilot/hands.h"
#include "engine/math/random.h"

namespace tools {

class Monkey {
public:
    Monkey(Driver& driver, std::uint64_t seed) : driver_(driver), hands_(driver), random_(seed) {}

    // For about that much of the game's time.
    void play(double seconds);

    // Goes to the menu's main page by the buttons and the back key. False if there is no way.
    [[nodiscard]] bool findWayToMenu();

private:
    void act();
    void waggleSticks();
    void clickAnyButton();
    void tapAnywhere();
    void interrupt();
    void landOnAnyPad();
    void flyProperly();
    bool clickFirstOf(std::initializer_list<std::string_view> handlers);

    Driver& driver_;
    Hands hands_;
    engine::Random random_;
};

}  // namespace tools
