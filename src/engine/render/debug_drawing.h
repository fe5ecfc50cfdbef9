// Lines and shapes that help a developer, in world coordinates. They last for the frame in which
// they are added.
#pragma once

#include "engine/render/draw_queue.h"

namespace engine {

enum class Fill { wire, solid };

class DebugDrawing {
public:
    struct Shape {
        enum Kind { line, box, sphere } kind;
        Vec3 position;  // a line's start, or the centre
        Vec3 extent;    // from a line's start to its end, or the size
        Color color;
        Fill fill = Fill::wire;
    };

    void line(Vec3 from, Vec3 to, Color color = colors::white);
    void box(Vec3 centre, Vec3 size, Color color, Fill fill = Fill::wire);
    void sphere(Vec3 centre, float radius, Color color, Fill fill = Fill::wire);

    const std::vector<Shape>& shapes() const { return shapes_; }
    void clear() { shapes_.clear(); }

    void queue(DrawQueue& queue) const;

private:
    std::vector<Shape> shapes_;
    Material material_{.shading = Shading::unlit, .twoSided = true, .fogged = false};
};

}  // namespace engine
