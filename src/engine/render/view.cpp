/*
 * Converts between the world and the viewport, and tells what is in view. Size on screen comes
 * from `heightAt` by way of `halfSizeAt`, for the projection as for points and sightlines, so they
 * agree in perspective and orthographic views alike.
 */
#include "engine/render/view.h"

#include <glm/ext/matrix_clip_space.hpp>

namespace engine {

View::View(const Pose& eye, const Lens& lens, Vec2 sizeInPixels)
    : eye_{eye.position, eye.rotation},
      lens_(lens),
      sizeInPixels_(glm::max(sizeInPixels, Vec2(1))),
      worldToClip_(projection() * eye_.toOwn(Pose{}).matrix()) {
    // A point is inside while -w <= x <= w, and likewise for y and the near side; each bound is a
    // sum or difference of rows.
    const Mat4 rows = glm::transpose(worldToClip_);
    sides_ = {rows[3] + rows[0], rows[3] - rows[0],
              rows[3] + rows[1], rows[3] - rows[1],
              rows[3] + rows[2], Vec4(-forward(), dot(forward(), this->eye()) + lens.farPlane)};
    // Unit normals turn a side's value into a distance.
    for (Vec4& side : sides_) side /= length(Vec3(side));
}

float View::heightAt(float distance) const {
    if (lens_.orthographic) return 2 * lens_.halfHeight;
    return 2 * distance * std::tan(toRadians(lens_.fieldOfView) / 2);
}

Vec3 View::toViewport(Vec3 point) const {
    constexpr float besideTheEye = 1e-6f;
    const Vec3 own = eye_.toOwn(point);
    const float ahead = sign(own.z) * std::max(std::abs(own.z), besideTheEye);
    return {(Vec2(own) / halfSizeAt(ahead) + 1.0f) / 2.0f, own.z};
}

Sightline View::through(Vec2 viewportPoint) const {
    const auto pointAt = [&](float ahead) {
        return Vec3((viewportPoint * 2.0f - 1.0f) * halfSizeAt(ahead), ahead);
    };
    // In an orthographic view both points share their offset, so the direction is straight ahead.
    return {eye_.toWorld(pointAt(lens_.nearPlane)), eye_.rotation * unit(pointAt(1) - pointAt(0))};
}

bool View::sees(const Bounds& bounds) const {
    if (bounds.empty()) return false;
    const Vec3 centre = bounds.centre(), reach = bounds.size() / 2.0f;
    return std::ranges::all_of(sides_, [&](Vec4 side) {
        // A normal of (0.6, 0.8, 0) and half sizes of 1 and 2 let the centre lie up to 2.2
        // outside.
        return dot(Vec3(side), centre) + side.w >= -dot(glm::abs(Vec3(side)), reach);
    });
}

Vec2 View::halfSizeAt(float distance) const {
    return sizeInPixels_ / sizeInPixels_.y * heightAt(distance) / 2.0f;
}

Mat4 View::projection() const {
    const Vec2 half = halfSizeAt(lens_.nearPlane);
    const auto project = lens_.orthographic ? glm::orthoLH_NO<float> : glm::frustumLH_NO<float>;
    return project(-half.x, half.x, -half.y, half.y, lens_.nearPlane, lens_.farPlane);
}

}  // namespace engine
