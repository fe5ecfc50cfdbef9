// A piece of scenery, in parts by how far off they matter. It stands on the origin with its front
// toward +z.
#pragma once

#include "content/models/kit/solids.h"
#include "content/palette.h"

namespace content {

struct Prop {
    Shape walls;    // textured with facades(); solid, and seen from any distance
    Shape body;     // the same, but in plain colours
    Shape trim;     // solid, and seen from a few hundred metres
    Shape clutter;  // too slight to be solid, and seen only from close by
    Shape hull;     // never seen: a plain solid in place of the clutter, or of a see-through frame

    Prop placed(const Pose& pose) const;
    Prop at(Vec3 position, float heading = 0) const {
        return placed({position, fromHeading(heading)});
    }

    Prop& operator+=(const Prop& other);
};

// ---- Shapes that spend no triangle on what is never seen

// A box that stands on the origin and has no underside.
Shape block(Vec3 size, Color color);

// A round tower that stands on the origin and has no underside.
Shape column(float bottomRadius, float topRadius, float height, Color color, int sides = 8);

// A box between two points on the ground, as thick and as tall as given. It leans with the ground.
Shape wallBetween(Vec3 from, Vec3 to, Vec2 section);

// A three-sided bar with open ends.
Shape strut(Vec3 from, Vec3 to, float thickness);

// Four legs that lean together from one square to another, braced crosswise in that many storeys.
Shape lattice(float bottomSide, float topSide, float height, int storeys, float thickness);

}  // namespace content
