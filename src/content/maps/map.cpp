#include "content/maps/map.h"

#include "engine/fault.h"

namespace content {

Place Map::padOf(int mission) const {
    const auto site = std::ranges::find(pads, mission, &PadSite::mission);
    if (site == pads.end())
        throw Fault("The map has no pad for mission " + std::to_string(mission));
    return site->place;
}

}  // namespace content
