// Gathers all that stands on a map, as plain data: props, trees, paint on the ground and things
// that move. It keeps track of which land is taken, so that whatever is scattered later keeps
// clear.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "content/maps/land/map_grid.h"
#include "content/models/buildings/prop.h"
#include "content/models/nature/trees.h"
#include "engine/geometry/height_field.h"
#include "engine/math/random.h"
#include "engine/render/terrain/forest.h"

namespace content {

// Paint in the ground's colour map.
struct Patch {
    Plot plot;
    Color color;
    float softness = 0;     // metres over which its edge fades
    float furrowWidth = 0;  // of stripes along its heading
};

enum class Motion {
    turning,   // slowly, about its own z axis
    sweeping,  // from side to side
    fluttering,
    drifting,
    nodding,   // about its own x axis
    cranking,  // about its own x axis, once round for each nod of the same pace
};

// At a pace of 1, a nod takes 2 pi / nodRate seconds and tilts that many degrees either way.
inline constexpr float nodRate = 0.9f, nodDegrees = 10;

// Rods that hang from a crank's pin, and keep upright but for a lean that holds their tops over
// the shaft: they only rise and fall, and go forward a little as they fall, as the end of a beam
// does.
struct CrankRods {
    SharedMesh mesh;  // up from the pin
    float pinRadius;  // the pin starts out along the crank's +z
    float length;
    float forwardAtBottom = 0;
};

struct Mover {
    std::string name;
    Place place;
    SharedMesh mesh;
    Motion motion;
    float pace = 1;  // of its kind's usual speed, so that neighbours fall out of step
    std::optional<CrankRods> rods = {};
};

class Scenery {
public:
    // Roads, pads and the start are taken from the outset.
    Scenery(const Map& map, std::shared_ptr<const HeightField> ground);

    const Map& map;
    const std::shared_ptr<const HeightField> ground;
    Random random;

    std::vector<Prop> props;  // in the world's coordinates
    std::vector<Tree> trees;
    std::vector<Patch> patches;
    std::vector<Mover> movers;
    std::vector<Shape> markings;  // crisp paint on level ground, in the order it is laid

    // Each starts its random numbers afresh, so that a change to one leaves the others as they
    // were.
    void addRegions(std::initializer_list<void (*)(Scenery&)> regions);

    Place onGround(Vec2 point, float heading = 0) const {
        return {atHeight(point, ground->heightAt(point)), heading};
    }
    Place onGround(Place place) const { return onGround(place.spot(), place.heading); }

    void take(const Plot& plot);
    bool isFree(Vec2 point) const;
    bool isFree(const Plot& plot) const;

    // These take the land that they cover.
    void add(const Prop& prop, Place place);
    void pave(const Patch& patch);
    void addTrack(const Path& through, float width, Color color);

    void plant(TreeKind kind, Vec2 point, float scale = 1);
    void mark(const Shape& paint, Place place) { markings.push_back(paint.placed(place.pose())); }

    // Follows the ground from corner to corner, and leaves a gap wherever a road passes.
    using FenceMaker = Prop (*)(Vec3 from, Vec3 to, Color paint);
    void addFence(const Path& corners, FenceMaker stretch, Color paint);

    // Visits points about that far apart, all over the plot.
    void scatter(const Plot& plot, float spacing, const std::function<void(Vec2)>& visitor);

private:
    enum class Use : std::uint8_t { free, taken, road };

    void claim(const Plot& plot, Use use);
    Use useAt(Vec2 point) const;

    static constexpr MapGrid grid{1024};
    std::vector<Use> uses_;
};

// The corners of a plot, from its front left round to there again.
Path outlineOf(const Plot& plot);

}  // namespace content
