/*
 * Records lines, boxes and spheres as plain shapes, and turns them into vertices only when they
 * are queued. A shape is a position and an extent, and the corners of boxes and spheres are given
 * for an extent of 1, so one function can place the facets of both. Queueing leaves the recorded
 * shapes as they are.
 */
#include "engine/render/debug_drawing.h"

#include <array>

namespace engine {
namespace {

using Shape = DebugDrawing::Shape;

// The corners are in units of the shape's extent.
void addFacet(Mesh& mesh, const Shape& shape, const std::array<Vec3, 4>& corners) {
    // All shapes of one fill share a mesh, so indices must start after the vertices already there.
    const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
    for (const Vec3 corner : corners)
        mesh.addVertex({.position = shape.position + corner * shape.extent, .color = shape.color});
    if (shape.fill == Fill::solid) return mesh.addQuad(first, first + 1, first + 2, first + 3);
    // Pairs of corners, one for each edge: with `first` at 8 they are 8-9, 9-10, 10-11 and 11-8.
    for (const std::uint32_t end : {0, 1, 1, 2, 2, 3, 3, 0}) mesh.indices.push_back(first + end);
}

void addLine(Mesh& mesh, const Shape& shape) {
    for (const Vec3 end : {shape.position, shape.position + shape.extent})
        mesh.indices.push_back(mesh.addVertex({.position = end, .color = shape.color}));
}

void addBox(Mesh& mesh, const Shape& shape) {
    // Half axes, so that opposite faces lie one whole extent apart: a box of size 2 centred on 5
    // runs from 4 to 6.
    const glm::mat3 axes(0.5f);
    for (int axis = 0; axis < 3; ++axis) {
        // The two other axes in cyclic order span the face: for x they are y and z.
        const Vec3 along = axes[(axis + 1) % 3], across = axes[(axis + 2) % 3];
        for (const Vec3 face : {axes[axis], -axes[axis]})
            addFacet(mesh, shape,
                     {face - along - across, face - along + across, face + along + across,
                      face + along - across});
    }
}

void addSphere(Mesh& mesh, const Shape& shape) {
    constexpr float step = 30;
    const auto at = [](float pitch, float heading) {
        // Half a unit long, because the extent of a sphere is its diameter.
        return fromAngles({pitch, heading, 0}) * worldForward / 2.0f;
    };
    // Six bands of twelve facets. At the poles two corners of a facet coincide, which leaves a
    // triangle.
    for (float pitch = -90; pitch < 90; pitch += step)
        for (float heading = 0; heading < 360; heading += step)
            addFacet(mesh, shape,
                     {at(pitch, heading), at(pitch, heading + step),
                      at(pitch + step, heading + step), at(pitch + step, heading)});
}

void addShape(Mesh& mesh, const Shape& shape) {
    switch (shape.kind) {
        case Shape::line:
            return addLine(mesh, shape);
        case Shape::box:
            return addBox(mesh, shape);
        case Shape::sphere:
            return addSphere(mesh, shape);
    }
}

}  // namespace

void DebugDrawing::line(Vec3 from, Vec3 to, Color color) {
    // Here the extent is the way from one end to the other, and may be negative.
    shapes_.push_back({Shape::line, from, to - from, color});
}

void DebugDrawing::box(Vec3 centre, Vec3 size, Color color, Fill fill) {
    shapes_.push_back({Shape::box, centre, size, color, fill});
}

void DebugDrawing::sphere(Vec3 centre, float radius, Color color, Fill fill) {
    shapes_.push_back({Shape::sphere, centre, Vec3(2 * radius), color, fill});
}

void DebugDrawing::queue(DrawQueue& queue) const {
    // One draw holds either triangles or lines, so each fill needs its own. The function that
    // writes the mesh refers to the loop's `fill`, and so must run before `addWritten` returns.
    for (const Fill fill : {Fill::solid, Fill::wire})
        queue.addWritten({.material = &material_, .lines = fill == Fill::wire}, [&](Mesh& mesh) {
            for (const Shape& shape : shapes_)
                if (shape.fill == fill) addShape(mesh, shape);
        });
}

}  // namespace engine
