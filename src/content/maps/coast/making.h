// The steps by which the coast is made.
#pragma once

#include "content/maps/coast/coast.h"
#include "content/maps/land/ground_colors.h"

namespace content::coast {

// The river runs due south where it leaves the lake and where it meets the sea, at these z.
inline constexpr Place riverSource{{-275, lakeLevel, 715}};
inline constexpr float lakeOutlet = riverSource.position.z;
inline constexpr float seaInlet = places::underSouthBridge.position.z;

// ---- The land

const std::shared_ptr<const HeightField>& landform();
float distantHeight(Vec2 point);

// Of the sea, lake or river that is nearest.
float waterLevelAt(Vec2 point);

// From 0 on open land to 1 in a wood.
float woodedness(const GroundSample& ground);

Color groundColor(const GroundSample& ground);
Color distantColor(const GroundSample& ground);

// ---- What stands on it, in the order in which it takes its land

void addCity(Scenery& scenery);
void addHeliport(Scenery& scenery);
void addHarbour(Scenery& scenery);
void addShore(Scenery& scenery);
void addVillage(Scenery& scenery);
void addBridges(Scenery& scenery);
void addArmyBase(Scenery& scenery);
void addWreckingYard(Scenery& scenery);
void addFarmland(Scenery& scenery);
void addSuburbs(Scenery& scenery);
void addWilds(Scenery& scenery);

// ---- The whole, which is made once, when it is first asked for

extern const MapMaking making;

}  // namespace content::coast
