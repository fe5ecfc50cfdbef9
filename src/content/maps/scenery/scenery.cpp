/*
 * Gathers what stands on a map and keeps a grid of which land is in use. The constructor claims
 * roads, pads and the start, so that regions added later find them taken. From then on add(),
 * pave() and addTrack() claim land but never check it: callers ask isFree() first if they care.
 * Trees and fences claim nothing.
 */
#include "content/maps/scenery/scenery.h"

namespace content {

Scenery::Scenery(const Map& ofMap, std::shared_ptr<const HeightField> heights)
    : map(ofMap),
      ground(std::move(heights)),
      random(static_cast<std::uint64_t>(map.number)),
      uses_(grid.side * grid.side) {
    constexpr float verge = 7;
    for (const Road& road : map.roads.roads()) {
        for (const Vec3 point : road.centre) {
            // Claims are circles around points 5 apart, wide enough to overlap into a band. For a
            // road 12 wide, land is taken up to 13 from the centre line, and counts as road up to
            // 8.
            claim({{point}, road.width() / 2 + verge}, Use::taken);
            claim({{point}, road.width() / 2 + 2}, Use::road);
        }
    }
    for (const PadSite& pad : map.pads) take({pad.place, PadSite::clearRadius + 5});
    take({map.start, 30});
}

void Scenery::addRegions(std::initializer_list<void (*)(Scenery&)> regions) {
    for (const auto addRegion : regions) {
        // Every region starts from the same seed, so a change to the draws of one does not
        // reshuffle the others. Land taken by earlier regions still counts.
        random = Random(static_cast<std::uint64_t>(map.number));
        addRegion(*this);
    }
}

void Scenery::claim(const Plot& plot, Use use) {
    grid.visit(plot, 0, [&](int x, int y, float) {
        Use& present = uses_[grid.indexOf(x, y)];
        // A claim can only raise a use, never lower it, so the order of claims does not matter and
        // a road stays a road when something takes the land over it.
        present = std::max(present, use);
    });
}

Scenery::Use Scenery::useAt(Vec2 point) const {
    const glm::ivec2 pixel = grid.pixelAt(point);
    return uses_[grid.indexOf(pixel.x, pixel.y)];
}

void Scenery::take(const Plot& plot) {
    claim(plot, Use::taken);
}

bool Scenery::isFree(Vec2 point) const {
    return useAt(point) == Use::free;
}

bool Scenery::isFree(const Plot& plot) const {
    // A plot that covers no cell of the grid counts as free.
    bool free = true;
    grid.visit(plot, 0,
               [&](int x, int y, float) { free = free && uses_[grid.indexOf(x, y)] == Use::free; });
    return free;
}

void Scenery::add(const Prop& prop, Place place) {
    constexpr float elbowRoom = 2.5f;
    Bounds bounds;
    // Clutter is left out, so a prop made of nothing else takes no land. The bounds are in the
    // prop's own coordinates, hence the move by their centre for props built off their origin.
    for (const Shape* part : {&prop.walls, &prop.body, &prop.trim}) bounds.include(part->bounds());
    if (!bounds.empty()) take({place.moved(bounds.centre()), onMap(bounds.size()), elbowRoom});
    props.push_back(prop.placed(place.pose()));
}

void Scenery::pave(const Patch& patch) {
    take(patch.plot);
    patches.push_back(patch);
}

void Scenery::addTrack(const Path& through, float width, Color color) {
    const Path line = curveThrough(through, 10);
    for (std::size_t i = 1; i < line.size(); ++i) {
        const Plot strip = Plot::strip(line[i - 1], line[i], width);
        // Takes 2 more than is painted, to keep things off the track's edge.
        take(strip.grown(2));
        patches.push_back({strip, color});
    }
}

void Scenery::plant(TreeKind kind, Vec2 point, float scale) {
    const Color tint{random.between(0.8f, 1.0f), random.between(0.88f, 1.0f),
                     random.between(0.8f, 1.0f)};
    trees.push_back(
        {onGround(point), static_cast<int>(kind), scale * random.between(0.85f, 1.2f), tint});
}

void Scenery::addFence(const Path& corners, FenceMaker stretch, Color paint) {
    constexpr float postSpacing = 7;
    for (std::size_t corner = 1; corner < corners.size(); ++corner) {
        const Path posts = resampled({corners[corner - 1], corners[corner]}, postSpacing);
        for (std::size_t post = 1; post < posts.size(); ++post) {
            const Vec2 from = onMap(posts[post - 1]), to = onMap(posts[post]);
            // Leaves a gap where a road crosses. It asks for a road and not for free land, because
            // a fence often stands on land its own field has just taken.
            if (useAt(from) != Use::road && useAt(to) != Use::road)
                props.push_back(stretch(onGround(from), onGround(to), paint));
        }
    }
}

void Scenery::scatter(const Plot& plot, float spacing, const std::function<void(Vec2)>& visitor) {
    const Vec2 low = plot.centre().spot() - plot.reach(),
               high = plot.centre().spot() + plot.reach();
    for (float z = low.y + spacing / 2; z < high.y; z += spacing) {
        for (float x = low.x + spacing / 2; x < high.x; x += spacing) {
            // Each point strays at most half a spacing from the middle of its square, so it never
            // leaves that square, though two neighbours may come close at their common side.
            const Vec2 point = Vec2(x, z) + random.inUnitCircle() * (spacing / 2);
            if (plot.distanceTo(point) < 0) visitor(point);
        }
    }
}

Path outlineOf(const Plot& plot) {
    const float x = plot.size().x / 2, z = plot.size().y / 2;
    // The first corner is repeated at the end, so that addFence() closes the fourth side.
    Path corners{{-x, 0, z}, {x, 0, z}, {x, 0, -z}, {-x, 0, -z}, {-x, 0, z}};
    for (Vec3& corner : corners) corner = plot.centre().moved(corner);
    return corners;
}

}  // namespace content
