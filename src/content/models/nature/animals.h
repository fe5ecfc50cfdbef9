// Grazing animals, to be seen from the air. They face +z.
#pragma once

#include "content/models/kit/shape.h"

namespace content {

Shape grazingSheep();
Shape grazingCow(Color hide);

}  // namespace content
