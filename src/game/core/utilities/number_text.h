// Numbers as the game writes them, whatever the system's locale.
#pragma once

#include <string>

namespace game {

// As short as will do: "2", "1.5".
std::string plainText(float number);

// With exactly that many decimals; halves round away from zero.
std::string fixedText(float number, int decimals);

}  // namespace game
