// The looks of a helicopter, the same in flight, in the menu and in the garage. They go on a child
// of the given object, which becomes the pivot: `helicopterRestHeight` above the skids.
#pragma once

#include "content/prelude.h"
#include "engine/render/material.h"
#include "engine/scene/object.h"

namespace content {

struct Airframe;

// The spindle is the object to turn: a main rotor's about its y axis, a tail rotor's about its x
// axis. Its children are the blades and, switched off, their blur. One that the helicopter lacks
// is an empty object.
struct RotorModel {
    Object& spindle;
    Object& blades;
    Object& blur;
};

struct HelicopterModel {
    Object& body;  // in the airframe's coordinates
    Object& tailplane;
    RotorModel mainRotor;
    RotorModel secondRotor;
    RotorModel tailRotor;
    SharedMaterial paint;
};

// Made on first use, on the main thread.
const Airframe& airframeOf(int number);

HelicopterModel addHelicopterModel(Object& pivot, int number, Color paint);

// With blades that turn slowly enough to be seen.
HelicopterModel addIdlingHelicopter(Object& pivot, int number, Color paint);

// With blurred rotors at full speed, turned by a HeliRotateY or HeliRotateX on each spindle, and
// with its police lights flashing if it has any.
HelicopterModel addAirborneHelicopter(Object& pivot, int number, Color paint);

}  // namespace content
