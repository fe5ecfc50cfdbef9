// Arrangements of scenery that any map may want.
#pragma once

#include "content/maps/scenery/scenery.h"

namespace content {

void markHelipad(Scenery& scenery, Place place, Color color);

// The joints of a concrete apron.
void markSlabs(Scenery& scenery, const Plot& apron);

// Ahead of its landing spot, which it marks.
void addHangar(Scenery& scenery, Place spot, Color roof);

// A flag or a windsock.
void addOnPole(Scenery& scenery, Place foot, float height, const Shape& cloth);

// A landmark with a wheel, sails or blades that turn at its hub.
void addMill(Scenery& scenery, Place place, const Prop& building, const Shape& rotor, Vec3 hub);

// One row of bays, side by side.
void addCarPark(Scenery& scenery, Place place, int bays);
Color anyCarPaint(Random& random);

// A house in its garden, with a path from its door.
void addHome(Scenery& scenery, Place place, Vec3 size);

// On both sides, facing it, wherever the land is free and level and the lot is wanted.
void lineWithHouses(Scenery& scenery, const Path& road, bool (*isWanted)(Place lot));

// Fenced, with sheep or cows. Left out if the land is taken.
void addPasture(Scenery& scenery, const Plot& field);

// Rows of trees, wherever the land is free.
void addOrchard(Scenery& scenery, const Plot& field, TreeKind kind);

// A pitch inside a running track, with a stand along either side.
void addFootballGround(Scenery& scenery, Place place);

// Pylons step aside along the line from land that is taken.
void addPowerLine(Scenery& scenery, const Path& line);

}  // namespace content
