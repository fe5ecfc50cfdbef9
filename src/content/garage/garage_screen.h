#pragma once

#include "content/prelude.h"

namespace game {
class CamGarage;
}

namespace content {

// The buttons, bars, dots, locks and colour wheel, wired to a garage that has its helicopters.
void addGarageScreen(CamGarage& garage);

}  // namespace content
