// What there is to see on each map, for the gallery and the benchmark.
#pragma once

#include <span>

#include "content/maps/map.h"

namespace tools {

struct Landmark {
    std::string_view name;
    engine::Vec3 position;
    float heading;         // in which it is looked at
    float distance = 100;  // from which it is seen low down
    float height = 10;     // of what the eye rests on
};

struct Tour {
    std::string_view name;
    const content::Map& (*map)();
    std::vector<Landmark> landmarks;
    // From the air over the first point, low over each of the others.
    std::vector<engine::Vec3> route;

    // Those that start on this map.
    std::vector<int> missions() const;
};

std::span<const Tour> tours();

}  // namespace tools
