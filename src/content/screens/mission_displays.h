// The displays that single missions bring with them, each on a canvas of its own.
#pragma once

#include "content/prelude.h"
#include "engine/ui/widgets/displays.h"
#include "game/interface/capture_targeto.h"

namespace content {

// A radar below the score panel that shows the target and beeps faster as it comes nearer. The
// range is in metres. Switching the returned object off hides it.
Object& addRadar(Object& mission, Object& target, float range);

// Brackets over a mission's target, with one of two captions below them.
struct TargetMarker {
    captureTargeto& capture;   // switching its object off hides all of it
    Object& brackets;          // which the captions belong to
    TextWidget& distanceText;  // empty at first
    Object& capturingText;     // hidden at first
};

TargetMarker addTargetMarker(Object& mission);

}  // namespace content
