// The steps by which the canyon is made.
#pragma once

#include "content/maps/canyon/canyon.h"
#include "content/maps/land/ground_colors.h"

namespace content::canyon {

// ---- The land

// From the middle of the river, where the canyon is narrowest: the ground climbs between the first
// two, hidden behind cliffs whose caprock reaches back to the third.
inline constexpr float slopeFoot = 68, slopeTop = 112, caprockEnd = 118;

// How much further out all that is, where the river has fallen to that level.
float wideningAt(float riverLevel);

const std::vector<Mesa>& mesas();
const std::shared_ptr<const HeightField>& landform();

// Before water cut into it. It goes on beyond the edge.
float plainHeight(Vec2 point);

// Of the reservoir or the river, whichever is at that z.
float waterLevelAt(float northing);

Color groundColor(const GroundSample& ground);
// Beyond the edge, where the land is drawn in large facets.
Color distantColor(const GroundSample& ground);

// ---- What stands on it, in the order in which it takes its land

void addAirstrip(Scenery& scenery);
void addTown(Scenery& scenery);
void addCrossings(Scenery& scenery);
void addOutposts(Scenery& scenery);
void addRocks(Scenery& scenery);
void addWilds(Scenery& scenery);

// The water that runs down the dam, and its spray.
void addSpillway();

// ---- The whole, which is made once, when it is first asked for

extern const MapMaking making;

}  // namespace content::canyon
