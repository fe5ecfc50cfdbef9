// The steps by which the coast is made. Each result is made once, when it is first asked for.
#pragma once

#include "content/maps/coast/coast.h"
#include "engine/geometry/height_field.h"

namespace content::coast {

const std::shared_ptr<const HeightField>& landform();

SharedTexture minimap();
void prepare();
void build();

}  // namespace content::coast
