/*
 * Lays the beds and lamps of a map's roads and builds the mesh and texture of their surface.
 * Roads, junctions and markings all draw from one image of patterns side by side: uvOf() picks a
 * column of it and roadMaterial() paints that column through patternColor(). Each road becomes a
 * strip that stops short of its junctions, and each junction a fan that fills the space between
 * the strips. roadSurface() copies the scenery's markings as they stand, so whatever marks the
 * ground has to run before it.
 */
#include "content/maps/roads/road_surface.h"

#include "content/models/buildings/roadside.h"

namespace content {
namespace {

// The patterns stand side by side in one texture, and repeat along the road.
enum class Pattern { country, street, bare, crossing, paint };
// Has to equal the number of values in Pattern, as it sets the width of a column both in uvOf()
// and in the painted image, where 640 across leaves 128 to each pattern.
constexpr float patternCount = 5;
// One repeat of the image spans this length of road, so `along` in patternColor() is a fraction of
// it: a country dash of 0.45 is 5.4 long and its gap 6.6.
constexpr float repeatLength = 12;

// A junction covers this many of each road's first points.
constexpr std::size_t junctionPoints = 3;

constexpr Color tarmac{0.12f, 0.14f, 0.19f, 0.58f};
// The roads of a map are one mesh, of which only the squares of this side in view are drawn.
constexpr float partSide = 100;

constexpr Color roadPaint = palette::white.withAlpha(0.92f);

// `out` runs from 0 on the centre line to 1 at the edge.
Color patternColor(Pattern pattern, float out, float along) {
    switch (pattern) {
        case Pattern::country:
            return (out < 0.03f && along < 0.45f) || (out > 0.89f && out < 0.94f) ? roadPaint
                                                                                  : tarmac;
        case Pattern::street:
            return out > 0.95f ? roadPaint : out < 0.03f && along < 0.6f ? palette::yellow : tarmac;
        case Pattern::crossing:
            // Stripes run along the road, half paint and half gap. The 0.25 centres one on the
            // centre line: paint covers 0 to 0.05, then 0.15 to 0.25, and so on up to 0.85.
            return out < 0.9f && wrap(out * 5 + 0.25f, 1) < 0.5f ? roadPaint : tarmac;
        case Pattern::paint:
            return colors::white;
        default:
            return tarmac;
    }
}

// `across` runs from 0 at the left edge to 1 at the right. It is drawn in by a hundredth at either
// side, so that filtering does not pick up the neighbouring pattern: the left edge of a street is
// at 1.01 / 5.
Vec2 uvOf(Pattern pattern, float across, float along) {
    return {(static_cast<float>(pattern) + lerp(0.01f, 0.99f, across)) / patternCount,
            along / repeatLength};
}

Shape allIn(Pattern pattern, Shape shape) {
    for (Vertex& vertex : shape.vertices) vertex.uv = uvOf(pattern, 0.5f, 0);
    return shape;
}

// `side` is -1 for the left edge and 1 for the right, as seen along the road's own direction.
// Turning a road round therefore swaps its edges.
Vec3 edgeOf(const Road& road, std::size_t point, float side) {
    return road.centre[point] +
           cross(worldUp, directionAt(road.centre, point)) * (side * road.width() / 2);
}

// Points that lie in line with their neighbours are left out.
void addStrip(Mesh& mesh, const Road& road, std::size_t first, std::size_t last, Pattern pattern) {
    constexpr float tolerance = 0.04f;
    for (std::size_t point = first, kept = first; point <= last; ++point) {
        if (point > first && point < last) {
            // Measures how far the point lies from the line between the last point kept and the
            // next one. The first and last points skip this test, so a strip always reaches its
            // full length.
            const Vec3 chord = unit(road.centre[point + 1] - road.centre[kept]);
            if (length(cross(road.centre[point] - road.centre[kept], chord)) < tolerance) continue;
        }
        kept = point;
        // Counted from the point's index in the whole road, not from the points kept, so that
        // dashes keep their length where points are left out.
        const float along = static_cast<float>(point) * Road::pointSpacing;
        const auto left =
            mesh.addVertex({.position = edgeOf(road, point, -1), .uv = uvOf(pattern, 0, along)});
        const auto right =
            mesh.addVertex({.position = edgeOf(road, point, 1), .uv = uvOf(pattern, 1, along)});
        // Each kept point adds exactly two vertices, left then right, so the previous pair is
        // found two places back. Another vertex added in between would break this.
        if (point > first) mesh.addQuad(left - 2, left, right, right - 2);
    }
}

void addRoad(Mesh& mesh, const Road& road) {
    // Strips begin and end at the very points where the junctions' kerbs start. An overlap would
    // show as a darker patch, because the tarmac is translucent. A road of 21 points is drawn from
    // point 2 to point 18.
    const std::size_t first = junctionPoints - 1, last = road.centre.size() - junctionPoints;
    if (road.kind != RoadKind::street) {
        addStrip(mesh, road, first, last,
                 road.kind == RoadKind::country ? Pattern::country : Pattern::bare);
        return;
    }
    // The strips share the points at which the pattern changes, but each adds its own vertices
    // there, since one vertex cannot hold the texture coordinates of two patterns.
    addStrip(mesh, road, first, first + 1, Pattern::crossing);
    addStrip(mesh, road, first + 1, last - 1, Pattern::street);
    addStrip(mesh, road, last - 1, last, Pattern::crossing);
}

// The kerb from one road's right edge to the next one's left bends toward where those edges meet.
Path kerbBetween(const Road& road, const Road& next) {
    constexpr std::size_t mouth = junctionPoints - 1;
    // Both roads must lead away from the junction, as roadsFrom() gives them. Stepping back
    // against their directions then moves the two inner control points toward the middle.
    const Vec3 from = edgeOf(road, mouth, 1), to = edgeOf(next, mouth, -1);
    const float handle = distance(from, to) * 0.4f;
    return rounded({from, from - directionAt(road.centre, mouth) * handle,
                    to - directionAt(next.centre, mouth) * handle, to},
                   1);
}

void addJunction(Mesh& mesh, Vec3 middle, std::vector<Road> arms) {
    // Sorted by heading, neighbours in the list are neighbours around the junction, so the kerbs
    // join into one rim. At a dead end the only arm is its own neighbour, and its kerb closes the
    // road's end.
    std::ranges::sort(
        arms, {}, [](const Road& arm) { return wrap(headingOf(directionAt(arm.centre, 0)), 360); });
    Path rim;
    for (std::size_t arm = 0; arm < arms.size(); ++arm) {
        const Path kerb = kerbBetween(arms[arm], arms[(arm + 1) % arms.size()]);
        rim.insert(rim.end(), kerb.begin(), kerb.end());
    }
    const Vec2 uv = uvOf(Pattern::bare, 0.5f, 0);
    const auto hub = mesh.addVertex({.position = middle, .uv = uv});
    const auto count = static_cast<std::uint32_t>(rim.size());
    for (std::uint32_t corner = 0; corner < count; ++corner) {
        // The next corner's index is used before that vertex is added, which works because the rim
        // follows the hub without a break. The remainder leads the last triangle back to the first
        // corner.
        mesh.addTriangle(hub, mesh.addVertex({.position = rim[corner], .uv = uv}),
                         hub + 1 + (corner + 1) % count);
    }
}

void layBed(Scenery& scenery, const Road& road) {
    const float margin = road.kind == RoadKind::street ? 9 : 2.5f;
    for (std::size_t i = 1; i < road.centre.size(); ++i) {
        // Only a stretch with both ends on a bridge goes without a bed, so the ground is still
        // paved right up to the deck.
        if (scenery.map.roads.isOnBridge(road.centre[i]) &&
            scenery.map.roads.isOnBridge(road.centre[i - 1]))
            continue;
        scenery.patches.push_back(
            {Plot::strip(road.centre[i - 1], road.centre[i], road.width() + margin),
             palette::concrete});
    }
}

void lightUp(Scenery& scenery, const Road& road) {
    static const Prop lamp = streetLamp(), lights = trafficLight();
    const float kerb = road.width() / 2 + 1.3f, length = lengthOf(road.centre);
    const float spacing = road.kind == RoadKind::street ? 50 : 70;
    float side = 1;
    // Lamps change sides at each step and face the road. A street of length 100 gets one lamp at
    // 30, as 80 is no longer below the limit, and its traffic light at 85.
    for (float along = 30; along < length - 20; along += spacing, side = -side) {
        scenery.add(lamp,
                    placeAlong(road.centre, along).toTheRight(side * kerb).turned(-90 * side));
    }
    if (road.kind == RoadKind::street)
        scenery.add(lights, placeAlong(road.centre, length - 15).toTheRight(kerb).turned(180));
}

}  // namespace

void furnishRoads(Scenery& scenery) {
    for (const Road& road : scenery.map.roads.roads()) {
        layBed(scenery, road);
        lightUp(scenery, road);
    }
}

Mesh roadSurface(const Scenery& scenery) {
    const RoadGraph& graph = scenery.map.roads;
    Mesh mesh;
    for (const Road& road : graph.roads()) addRoad(mesh, road);
    for (std::size_t junction = 0; junction < graph.junctions().size(); ++junction) {
        addJunction(mesh, graph.junctions()[junction], graph.roadsFrom(junction));
    }
    mesh.sortIntoParts(partSide);
    // Paint lies over the roads and over other paint in the order it was laid, which a view keeps
    // only within a part: so each marking is a part of its own, after the roads.
    for (const Shape& marking : scenery.markings) mesh.addPart(allIn(Pattern::paint, marking));
    return mesh;
}

Material roadMaterial() {
    const Image patterns = Image::painted(640, 64, [](Vec2 uv) {
        // Folds the column about its middle, so that both halves of the road look alike: 0.5
        // becomes 0 on the centre line, and 0 and 1 both become 1 at the edges.
        const float across = wrap(uv.x * patternCount, 1);
        return patternColor(static_cast<Pattern>(uv.x * patternCount), std::abs(2 * across - 1),
                            uv.y);
    });
    return {.blending = Blending::alpha,
            .texture = share(patterns),
            .depthBias = 2,
            .order = drawOrder::sky + 1};
}

}  // namespace content
