// Grazing animals, to be seen from the air. They face +z.
#pragma once

#include "content/models/buildings/prop.h"

namespace content {

Prop grazingSheep();
Prop grazingCow(Color hide);

}  // namespace content
