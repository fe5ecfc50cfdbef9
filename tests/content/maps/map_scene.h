// A map with nothing on it but a camera, and ways to feel about in it.
#pragma once

#include <gtest/gtest.h>

#include "content/maps/map.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "game/core/state/layers.h"
#include "game/world/quality/manage_quality.h"

namespace content {

inline constexpr LayerMask solidOrWet = maskOf(layers::ground, layers::structure, layers::water);

// The count gives each load a scene name of its own, since one run of the tests loads maps many
// times. The map is captured by reference, so it must outlive the load. The object named "Player"
// is needed by visit and isLevelAndOpen, which look it up by that name.
inline void loadAlone(const Map& map, Engine& app) {
    static int loads = 0;
    const std::string name = "Map " + std::to_string(++loads);
    scenes().add({name, [&map] {
                      Object& eye = createObject("Main Camera");
                      eye.tag = mainCameraTag;
                      eye.add<Camera>();
                      createObject("Player");
                      createObject("Fps").add<ManageQuality>();
                      map.build();
                  }});
    scenes().load(name);
    app.runFrame(0.02);
}

// Trees become solid where the player has been.
inline void visit(Vec3 point, Engine& app) {
    findObject("Player")->setPosition(point);
    app.runFrame(0.02);
}

// Sweeps a ball of the given radius along the line, so the way must be clear to that distance on
// all sides, not just along its middle.
inline bool isOpenBetween(Vec3 from, Vec3 to, float radius) {
    return !physics().cast({from, to - from, distance(from, to), solidOrWet, radius});
}

// A helicopter could come straight down anywhere within the radius, and land at the place's height.
inline testing::AssertionResult isLevelAndOpen(Place place, float radius, Engine& app) {
    constexpr float spacing = 3, tolerance = 0.15f;
    // Samples a 3 m grid that starts at the negative edge: a radius of 8 gives -8, -5, -2, 1, 4
    // and 7. Something slimmer than the spacing can stand between samples unseen.
    for (float x = -radius; x <= radius; x += spacing) {
        for (float z = -radius; z <= radius; z += spacing) {
            if (length(Vec2(x, z)) > radius) continue;
            const Vec3 point = place.shifted({x, 0, z});
            // A visit costs a whole frame, so the player is moved only when the sample is over 15
            // m away.
            if (distance(point, findObject("Player")->position()) > 15) visit(point, app);
            const Hit hit =
                *physics().cast({.from = point + worldUp * 200.0f, .layers = solidOrWet});
            // Both must hold: water or a roof at just the right height still fails, and so does
            // ground 0.15 m too high or too low.
            if (hit.collider->layer() == layers::ground &&
                std::abs(hit.point.y - point.y) < tolerance)
                continue;
            return testing::AssertionFailure()
                   << fmt::format("{} at {:.0f}, {:.1f}, {:.0f}", hit.collider->object().name(),
                                  point.x, hit.point.y, point.z);
        }
    }
    return testing::AssertionSuccess();
}

}  // namespace content
