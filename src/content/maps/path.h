// A line through space, such as a road's or a river's middle. Distances run along it from its
// start.
#pragma once

#include <vector>

#include "content/maps/place.h"
#include "engine/math/curve.h"

namespace content {

using Path = std::vector<Vec3>;

float lengthOf(const Path& path);

// Facing along the path. Beyond an end, that end.
Place placeAlong(const Path& path, float distance);

// How far along the path it comes closest to a point, seen from above.
float distanceAlong(const Path& path, Vec2 point);

// The level direction of travel at one of its points.
Vec3 directionAt(const Path& path, std::size_t index);

Path stretchOf(const Path& path, float from, float to);
Path reversed(Path path);

// The same line, with its points evenly about that far apart.
Path resampled(const Path& path, float spacing);

// Alongside it: to the right, or for a negative distance to the left.
Path beside(const Path& path, float distance);

// Each pass eases the corners over about one more point. The ends stay.
Path smoothed(Path path, int passes);

// A smooth curve through all the points.
Path curveThrough(const Path& points, float spacing);

// The height of a path that runs southward, such as a river, by northing.
Curve heightByNorthing(const Path& southward);

}  // namespace content
