// What a road vehicle looks like, and the pieces that it is put together from. It stands on the
// origin with its nose toward +z.
#pragma once

#include <array>
#include <optional>

#include "content/models/kit/solids.h"

namespace content {

struct Coachwork {
    Vec3 size;  // of the box that it collides as, from the ground up
    float wheelbase;
    float wheelRadius = 0.36f;
    bool isTracked = false;  // it has no wheels to show

    Shape paint;
    Shape glass;
    Shape matt;
    Shape details;  // matt too, and left out from afar
    Shape lamps;
    std::optional<Vec3> policeLamp;  // the right-hand one

    // Of the right front wheel; the others mirror it.
    Vec3 hub() const { return {size.x / 2 - 0.1f, wheelRadius, wheelbase / 2}; }
};

// A cut across a body, at one point of its length.
struct Section {
    float z;
    float halfWidth;
    float bottom;
    float top;
};

// A smooth body with rounded shoulders, over sections that run from the tail to the nose.
Shape hull(const std::vector<Section>& sections);

// A flat side of something: bottom left, top left, top right and bottom right, seen from outside.
struct Panel {
    std::array<Vec3, 4> corners;

    // A part of it, just proud of the surface, between fractions of its width and of its height.
    Shape patch(Vec2 across, Vec2 up) const;

    // That many patches in a row, with pillars between.
    Shape panes(int count, Vec2 across, Vec2 up) const;
};

// A block that tapers from its floor to its roof, which is slightly domed.
struct Cabin {
    struct Level {
        float y;
        float halfWidth;
        float back;
        float front;
    };

    Level floor;
    Level roof;

    Panel front() const;
    Panel back() const;
    Panel right() const;
    Shape shell() const;

    // A windscreen, a rear window and that many panes along each side.
    Shape windows(int panes) const;
};

// A tyre on a spoked rim, about the x axis; and a plain one for the distance.
Shape wheel(float radius);
Shape plainWheel(float radius);

// Adds lamps, bumpers, a grille, number plates and wheel arches to a body that ends in these.
void fitOut(Coachwork& vehicle, const Section& tail, const Section& nose);

}  // namespace content
