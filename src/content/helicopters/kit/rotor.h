// A rotor as it looks at rest and at speed. Its shapes turn clockwise about the y axis, with the
// hub at the origin.
#pragma once

#include "content/models/kit/shape.h"
#include "content/palette.h"
#include "engine/render/material.h"

namespace content {

struct Rotor {
    Vec3 hub{0};
    float radius = 4.5f;
    int blades = 4;
    float chord = 0.3f;
    Color tips = palette::yellow;

    // With no blade over the tail, where it would point at the chase camera.
    float parkedHeading() const { return 180 + 180.0f / blades; }

    // The mast and what holds the blades of a main rotor.
    Shape head() const;
    Shape bladeSet() const;

    // A tail rotor, whole, turning about the x axis; its hub alone; and the disc for its blur.
    Shape sideways() const;
    Shape sidewaysHub() const;
    Shape sidewaysDisc() const;

    // For a disc of its radius: the blades, smeared.
    SharedMaterial blur() const;
};

}  // namespace content
