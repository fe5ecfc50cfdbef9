// The plain shapes from which models are put together. All are white, and are centred on the origin
// unless they are given by their own points. Round ones stand along the y axis.
#pragma once

#include "content/models/kit/shape.h"

namespace content {

// A flat convex face. Its corners run clockwise, seen from the front.
Shape face(const std::vector<Vec3>& corners);

// Faces up, with a whole picture on it whose top is toward +z.
Shape sheet(Vec2 size);
Shape disc(float radius, int sides = 24);

// Each face carries a whole picture.
Shape box(Vec3 size);
Shape bevelledBox(Vec3 size, float bevel);

// A square bar between two points.
Shape beam(Vec3 from, Vec3 to, float thickness);

// An outline in x and y, which need not be convex, given depth along z.
Shape extruded(std::vector<Vec2> outline, float depth);

// A profile of (radius, height) points, from the bottom up, spun about the y axis. It is smooth
// along gentle bends and creased at sharp ones.
Shape lathed(const std::vector<Vec2>& profile, int sides = 12);

Shape cylinder(float radius, float height, int sides = 12);
Shape cone(float bottomRadius, float topRadius, float height, int sides = 12);
Shape ball(float radius, int sides = 12);
Shape torus(float radius, float tubeRadius, int sides = 24, int tubeSides = 8);

// A closed round tube through the points.
Shape tube(const std::vector<Vec3>& path, float radius, int sides = 6);

// A smooth skin over rings with equally many points. Seen from beyond the last ring, looking back
// along the skin, each ring runs clockwise.
Shape skinned(const std::vector<std::vector<Vec3>>& rings);

// Cuts the corners of a path, that many times over, and keeps its ends.
std::vector<Vec3> rounded(std::vector<Vec3> path, int passes = 2);

}  // namespace content
