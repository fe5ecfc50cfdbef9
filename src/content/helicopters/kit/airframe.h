// The shape of one helicopter, sorted by what it is drawn with. It stands on y = 0 with its nose
// toward +z and its middle at z = 0. The operations decorate a skin that is part of it already;
// their figures are seen from the side, as (z, y), and show on both sides.
#pragma once

#include <optional>
#include <string_view>

#include "content/helicopters/kit/rotor.h"
#include "content/models/kit/hull.h"
#include "content/models/kit/patch.h"
#include "content/models/kit/solids.h"
#include "content/palette.h"
#include "engine/render/texture.h"

namespace content {

struct Airframe {
    Shape paint;  // takes the player's colour
    Shape trim;   // keeps its own
    Shape glass;
    Shape canopy;  // glass that can be seen through
    Shape lamps;
    Shape lettering;
    SharedTexture glyphs;  // the atlas as it was for the lettering, since it grows later
    Shape tailplane;       // trim that flies off in a crash

    Rotor mainRotor;
    std::optional<Rotor> secondRotor;  // turns the other way
    std::optional<Rotor> tailRotor;
    bool tailRotorPushes = false;  // it faces back, not sideways

    std::optional<Vec3> policeLights;  // the right one of a pair

    // Later layers lie on top of earlier ones; windows and lettering on top of all.
    void stripe(const Shape& skin, const Figure& figure, Color color, int layer = 1);
    void window(const Shape& skin, const Figure& figure, float cornerRadius = 0.12f);
    // A window that wraps round the nose, with posts at these distances from the centre line.
    void windscreen(const Shape& skin, const Figure& figure, const std::vector<float>& posts = {0});
    void portholes(const Shape& skin, Vec2 first, Vec2 stride, int count, float radius);
    // A row of dark slots, each like the figure.
    void vents(const Shape& skin, Figure first, float stride, int count);
    // The gap round a door, and its handle.
    void door(const Shape& skin, const Figure& figure, Vec2 handle);
    void letter(const Shape& skin, std::string_view text, Vec2 centre, float size, Color color);

    void lamp(Vec3 position, Color color, float radius = 0.055f);
    // Green there, on the right, and red opposite.
    void navigationLights(Vec3 right);
};

}  // namespace content
