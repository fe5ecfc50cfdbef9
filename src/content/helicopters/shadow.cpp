/*
 * Flattens a shape's triangles into the alpha of a small picture, blurs that and lays it on a
 * sheet just above the ground. Body and rotor go through the same steps and differ in shape and
 * darkness, so the rotor's shadow can turn on an object of its own.
 */
#include "content/helicopters/shadow.h"

#include "content/helicopters/kit/airframe.h"
#include "engine/render/mesh_view.h"

namespace content {
namespace {

constexpr float pixelsPerMetre = 10;
// Five pixels on each side at this scale. They keep the samples of fill() inside the picture and
// leave softened() empty pixels to fade into.
constexpr float margin = 0.5f;
constexpr float aboveGround = 0.04f;

// Samples the triangle more finely than the pixels, which is all that so soft a picture needs.
void fill(Image& picture, Vec2 a, Vec2 b, Vec2 c) {
    // Sides of 3 and 5 pixels give 11 steps, less than half a pixel apart on the longer one. The 1
    // keeps the division below valid for a triangle that is seen edge-on and shrinks to a point.
    const int steps = 1 + 2 * static_cast<int>(std::max(distance(a, b), distance(a, c)));
    for (int towardB = 0; towardB <= steps; ++towardB) {
        for (int towardC = 0; towardB + towardC <= steps; ++towardC) {
            const Vec2 point =
                a + ((b - a) * (1.0f * towardB) + (c - a) * (1.0f * towardC)) / (1.0f * steps);
            picture.pixel(static_cast<int>(point.x), static_cast<int>(point.y)).a = 255;
        }
    }
}

Image softened(const Image& sharp) {
    return Image::painted(sharp.width(), sharp.height(), [&](Vec2 uv) {
        const glm::ivec2 centre(uv * sharp.size());
        float sum = 0;
        for (const int x : {-1, 0, 1}) {
            for (const int y : {-1, 0, 1}) sum += sharp.at(centre.x + x, centre.y + y).a;
        }
        return colors::white.withAlpha(sum / 9);
    });
}

void addShadowOf(Object& object, const Shape& shape, float darkness) {
    const Bounds bounds = shape.bounds();
    const Vec2 size = onMap(bounds.size()) + 2 * margin;
    Image picture(roundToInt(size.x * pixelsPerMetre), roundToInt(size.y * pixelsPerMetre));
    // Maps a vertex to a pixel by its offset from the middle, with the rows running against the
    // map's second axis. A shape 10 m long gets 110 pixels with its margins, and a vertex 5 m
    // ahead lands at (-5 / 11 + 0.5) * 110 = 5.
    const auto pixelOf = [&](std::size_t index) {
        const Vec2 offset = onMap(shape.vertices[shape.indices[index]].position - bounds.centre());
        return (offset / size * Vec2(1, -1) + 0.5f) * picture.size();
    };
    for (std::size_t first = 0; first < shape.indices.size(); first += 3) {
        fill(picture, pixelOf(first), pixelOf(first + 1), pixelOf(first + 2));
    }
    const Shape ground = sheet(size).at(atHeight(onMap(bounds.centre()), aboveGround));
    object.add<MeshView>(share(ground.painted(colors::white.withAlpha(darkness))),
                         makeMaterial({.shading = Shading::unlit,
                                       .blending = Blending::alpha,
                                       .color = palette::navy.shaded(0.3f),
                                       .texture = share(softened(picture), {.repeats = false}),
                                       .depthBias = 6}));
}

}  // namespace

void addBodyShadow(Object& object, const Airframe& frame) {
    addShadowOf(object, frame.paint + frame.trim + frame.tailplane, 0.62f);
}

void addRotorShadow(Object& object, const Airframe& frame) {
    // Two rotors turn about different points, and one shadow cannot stand for both.
    const bool isTandem = frame.secondRotor && frame.secondRotor->hub.z != frame.mainRotor.hub.z;
    // A second rotor whose hub has the same z leaves the main rotor's shadow in place. The blades
    // are drawn at their parked heading, 225 degrees for four of them, so the object's own turn
    // comes on top of that.
    if (!isTandem)
        addShadowOf(object,
                    frame.mainRotor.bladeSet().turned({0, frame.mainRotor.parkedHeading(), 0}),
                    0.16f);
}

}  // namespace content
