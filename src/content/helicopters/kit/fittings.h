// Parts that many helicopters have. Pairs are given by their right one.
#pragma once

#include "content/helicopters/kit/airframe.h"

namespace content {

struct Skids {
    float halfTrack = 1.05f;
    float front = 1.7f;
    float back = -1.2f;
    float belly = 0.7f;  // the height at which the cross tubes meet the fuselage
    Color color = palette::gunmetal;
};

Shape skids(const Skids& size);

// It stands on the ground at (x, z), under a leg that reaches up to the mount.
Shape wheel(Vec2 place, float radius, Vec3 mount);

// An open pipe with a dark mouth at `to`: an exhaust, an intake or a gun.
Shape pipe(Vec3 from, Vec3 to, float radius, Color color = palette::steel);

// A round body from its nose backward: a tank, a float or a fairing.
Shape pod(Vec3 nose, float length, float radius, int sides = 8);

// Adds an engine in a painted housing of its own on each side, from its intake backward.
void addEnginePair(Airframe& airframe, Vec3 intake, float length, float radius);

// A ring that shrouds a tail rotor.
Shape shroud(const Rotor& rotor, float rim, float halfThickness);

// A level wing and its mirror image, with an upright plate on each tip if that has a height.
struct Stabiliser {
    Vec3 tip{1, 1.8f, -3.5f};  // of the right leading edge
    float chord = 0.45f;
    float sweep = 0.1f;
    Color color = palette::white;
    float plateHeight = 0;
    Color plateColor = color;
};

Shape stabiliser(const Stabiliser& size);

// A drum of rocket tubes, from its mouths backward.
Shape rocketPod(Vec3 front, float length, float radius);

// A seated figure in a helmet, facing ahead.
Shape pilot(Vec3 seat, Color suit);

// A blade aerial that leans back. It hangs down if the height is negative.
Shape aerial(Vec3 foot, float height);

// Adds a ball turret with a lens that looks ahead.
void addCameraBall(Airframe& airframe, Vec3 centre, float radius);

}  // namespace content
