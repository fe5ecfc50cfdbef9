/*
 * Lets tests compare points by their distance, with readable vectors in the failure messages.
 */
#pragma once

#include <ostream>

#include <gmock/gmock.h>

#include "engine/math/vector.h"

namespace glm {

// GoogleTest finds this by the namespace of its argument, so it has to stand in glm.
inline void PrintTo(const vec3& v, std::ostream* out) {
    *out << '(' << v.x << ", " << v.y << ", " << v.z << ')';
}

}  // namespace glm

// EXPECT_THAT(position, isNear({1, 2, 3}))
inline testing::Matcher<engine::Vec3> isNear(engine::Vec3 expected, float tolerance = 1e-3f) {
    const auto offset = [expected](engine::Vec3 actual) { return glm::distance(actual, expected); };
    return testing::ResultOf("distance from " + testing::PrintToString(expected), offset,
                             testing::Le(tolerance));
}
