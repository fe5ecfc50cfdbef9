// What an eye in the world can see, worked out without a screen. Viewport points run from (0, 0) at
// the bottom left to (1, 1) at the top right.
#pragma once

#include <array>

#include "engine/math/bounds.h"

namespace engine {

struct Lens {
    float fieldOfView = 60;  // from top to bottom, in degrees
    float nearPlane = 0.3f;
    float farPlane = 1000;
    bool orthographic = false;
    float halfHeight = 5;  // of an orthographic view, in metres
};

// From a point in a direction of unit length.
struct Sightline {
    Vec3 origin{0};
    Vec3 direction{0, 0, 1};
};

class View {
public:
    View(const Pose& eye, const Lens& lens, Vec2 sizeInPixels);

    Vec3 eye() const { return eye_.position; }
    Vec3 right() const { return eye_.rotation * worldRight; }
    Vec3 up() const { return eye_.rotation * worldUp; }
    Vec3 forward() const { return eye_.rotation * worldForward; }
    const Lens& lens() const { return lens_; }
    Vec2 sizeInPixels() const { return sizeInPixels_; }
    const Mat4& worldToClip() const { return worldToClip_; }

    // How many metres the view spans from top to bottom at that distance.
    float heightAt(float distance) const;

    // z is the distance ahead of the eye, and negative behind it.
    Vec3 toViewport(Vec3 point) const;
    Sightline through(Vec2 viewportPoint) const;

    // Both may say yes to something just beyond a corner of the view.
    bool sees(const Bounds& bounds) const;
    bool sees(Vec3 centre, float radius) const {
        return std::ranges::all_of(
            sides_, [&](Vec4 side) { return dot(Vec3(side), centre) + side.w >= -radius; });
    }

private:
    Vec2 halfSizeAt(float distance) const;
    Mat4 projection() const;

    Pose eye_;
    Lens lens_;
    Vec2 sizeInPixels_;
    Mat4 worldToClip_;
    std::array<Vec4, 6> sides_;  // planes that face inward
};

}  // namespace engine
