// Streamlined solids that lie along the z axis, nose toward +z: fuselages, pods, wings and fins.
#pragma once

#include "content/models/kit/shape.h"

namespace content {

// A cut across a hull. One with no width and no height is a rounded tip.
struct HullSection {
    float z = 0;
    float bottom = 0;
    float top = 0;
    float halfWidth = 0;
    float boxiness = 2.4f;  // 2 is an ellipse, 4 a box with round corners
};

struct HullFinish {
    int sides = 16;
    int steps = 2;    // rings from one section to the next
    float taper = 0;  // how much narrower the top is than the middle, as a share of it
};

// Flows smoothly through the sections, nose first, and is closed at both ends.
Shape hull(const std::vector<HullSection>& sections, HullFinish finish = {});

// A cut through a wing, which runs back from its leading edge.
struct WingSection {
    Vec3 leadingEdge{0};
    float chord = 1;
    float thickness = 0.1f;
};

// Straight from section to section, in whatever direction they lead.
Shape wing(const std::vector<WingSection>& sections);

}  // namespace content
