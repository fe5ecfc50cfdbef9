// Road bridges, lying along z with the middle of the deck's surface at the origin. Nothing hangs
// below the deck between the piers.
#pragma once

#include "content/models/buildings/prop.h"

namespace content {

struct BridgeSize {
    float length;
    float span;  // between the piers
    float drop;  // how far the piers reach down
    float width = 16;
};

// Hung from two steel arches.
Prop archBridge(const BridgeSize& size, Color paint);

// Hung by cables from two portals.
Prop cableBridge(const BridgeSize& size, Color paint);

}  // namespace content
