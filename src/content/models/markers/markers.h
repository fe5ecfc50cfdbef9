// The models that tell the player where to go: pads, stars, rings and columns of light. Each is
// made once and shared.
#pragma once

#include "content/prelude.h"
#include "engine/render/mesh_view.h"

namespace content::markers {

inline constexpr float padRadius = 8;
inline constexpr float padHeight = 0.15f;

// Low round platforms that stand on the origin. The first surface is the painted top.
const Model& startPad();
const Model& endPad();
const Model& hangarPad();
const SharedMesh& padSolid();
const SharedMesh& padTrigger();

// One metre from its middle to each tip, in the plane of x and y.
const SharedMesh& star();
const SharedMaterial& gold();
const SharedMaterial& tarnish();

// Both are white, one metre in inner radius, about the z axis.
const SharedMesh& ring();
const SharedMesh& ringHalo();

// A column one metre in radius and height that fades toward its top, for a glowing material.
const SharedMesh& lightColumn();
// A line one metre in radius and length that hangs down from its top and fades as it goes.
const SharedMesh& plumbLine();
SharedMaterial glowing(Color color);

// A level hoop, one metre in radius.
const SharedMesh& beaconHoop();
// A level band, one metre in radius, that fades toward its edges, for a glowing material.
const SharedMesh& landingHoop();

}  // namespace content::markers
