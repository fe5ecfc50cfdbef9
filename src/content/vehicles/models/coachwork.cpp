/*
 * Makes the pieces that vehicles are put together from. A body is skinned over rings drawn from
 * its sections, while lamps, windows and stripes are patches placed on a Panel by fractions of its
 * width and height, so they follow when the panel changes shape. Panels keep one order of corners,
 * as seen from outside, and the outward normal of a patch depends on it. Pieces that come in pairs
 * are built on one side and mirrored to the other.
 */
#include "content/vehicles/models/coachwork.h"

#include "content/palette.h"

namespace content {
namespace {

// Enough to keep a patch from flickering when it is seen from far away.
constexpr float proud = 0.025f;
constexpr float tyreHalfWidth = 0.15f;

// Goes up the right side and back down the left. A ring has eight points whatever the cut, so that
// neighbouring rings can be joined point to point.
std::vector<Vec3> ringOf(const Section& cut) {
    // A third of the height at most, which keeps the shoulder above the point at 0.3. A cut 0.25
    // high gets 0.083 instead of 0.14.
    const float shoulder = std::min(0.14f, (cut.top - cut.bottom) / 3);
    const float w = cut.halfWidth;
    const std::vector<Vec3> right{{w - 0.05f, cut.bottom, cut.z},
                                  {w, lerp(cut.bottom, cut.top, 0.3f), cut.z},
                                  {w, cut.top - shoulder, cut.z},
                                  {w - 1.3f * shoulder, cut.top, cut.z}};
    std::vector<Vec3> ring = right;
    for (auto point = right.rbegin(); point != right.rend(); ++point)
        ring.push_back(*point * Vec3(-1, 1, 1));
    return ring;
}

// outward is 1 for the nose and -1 for the tail, and so picks the side that is on the left when
// seen from outside. The limit of 0.6 keeps lamps from growing with a tall body: the bus's nose
// spans 0.42 to 1.55, but its panel ends at 1.02.
Panel endOf(const Section& cut, float outward) {
    const float left = cut.halfWidth * outward;
    const float top = std::min(cut.top, cut.bottom + 0.6f);
    return {{{{left, cut.bottom, cut.z},
              {left, top, cut.z},
              {-left, top, cut.z},
              {-left, cut.bottom, cut.z}}}};
}

Shape bumperOn(const Section& cut) {
    const Shape bar = box({2 * cut.halfWidth + 0.06f, 0.16f, 0.24f}).painted(palette::gunmetal);
    // Deeper than the bar by 0.06, so it shows 0.03 in front of it at either end of a vehicle.
    const Shape plate = box({0.46f, 0.11f, 0.3f}).painted(palette::white);
    return (bar + plate).at({0, cut.bottom + 0.04f, cut.z});
}

Shape wheelArch(float radius) {
    std::vector<Vec3> corners;
    // Seven corners of a half disc that stands on its flat edge, facing sideways.
    for (float angle = -90; angle <= 90; angle += 30) {
        corners.push_back(Vec3(0, std::cos(toRadians(angle)), std::sin(toRadians(angle))) * radius);
    }
    return face(corners).painted(palette::black);
}

}  // namespace

Shape hull(const std::vector<Section>& sections) {
    std::vector<std::vector<Vec3>> rings;
    for (const Section& cut : sections) rings.push_back(ringOf(cut));
    // The rings all run the same way round, so the cap at the tail has to be flipped to face
    // outward.
    return skinned(rings) + face(rings.front()).insideOut() + face(rings.back());
}

Shape Panel::patch(Vec2 across, Vec2 up) const {
    // Blends along the bottom and top edges first and then between them, so fractions also work on
    // sides that taper.
    const auto point = [this](float u, float v) {
        return lerp(lerp(corners[0], corners[3], u), lerp(corners[1], corners[2], u), v);
    };
    const Shape flush = face({point(across.x, up.x), point(across.x, up.y), point(across.y, up.y),
                              point(across.y, up.x)});
    return flush.at(flush.vertices.front().normal * proud);
}

Shape Panel::panes(int count, Vec2 across, Vec2 up) const {
    // Pillars are 0.1 wide, taken here as a fraction of the bottom edge.
    const float pillar = 0.1f / distance(corners[0], corners[3]);
    // The added pillar makes up for the one that the last pane lacks, so the row ends exactly at
    // across.y. The van's two rear panes, over 0.1 to 0.9 with a pillar of 0.051, cover 0.1 to
    // 0.474 and 0.526 to 0.9.
    const float pitch = (across.y - across.x + pillar) / count;
    Shape row;
    for (int pane = 0; pane < count; ++pane)
        row += patch(across.x + pane * pitch + Vec2(0, pitch - pillar), up);
    return row;
}

Panel Cabin::front() const {
    return {{{{floor.halfWidth, floor.y, floor.front},
              {roof.halfWidth, roof.y, roof.front},
              {-roof.halfWidth, roof.y, roof.front},
              {-floor.halfWidth, floor.y, floor.front}}}};
}

Panel Cabin::back() const {
    return {{{{-floor.halfWidth, floor.y, floor.back},
              {-roof.halfWidth, roof.y, roof.back},
              {roof.halfWidth, roof.y, roof.back},
              {floor.halfWidth, floor.y, floor.back}}}};
}

// Borrows its corners from the two ends, so that the edges meet without a gap.
Panel Cabin::right() const {
    const Panel ahead = front(), behind = back();
    return {{behind.corners[3], behind.corners[2], ahead.corners[1], ahead.corners[0]}};
}

Shape Cabin::shell() const {
    const auto whole = [](const Panel& side) {
        return face({side.corners.begin(), side.corners.end()});
    };
    // An outline of the roof, drawn in and raised. The crown loses 0.14 at each side and 0.21 at
    // each end, so a roof has to be more than 0.28 wide and 0.42 long.
    const auto rim = [this](float inset, float rise) {
        const float x = roof.halfWidth - inset, y = roof.y + rise;
        const float back = roof.back + 1.5f * inset, front = roof.front - 1.5f * inset;
        return std::vector<Vec3>{{-x, y, back}, {-x, y, front}, {x, y, front}, {x, y, back}};
    };
    const auto crown = rim(0.14f, 0.07f);
    return whole(front()) + whole(back()) + whole(right()).withMirror() +
           skinned({rim(0, 0), crown}) + face(crown);
}

Shape Cabin::windows(int panes) const {
    const Vec2 height{0.16f, 0.94f};
    return front().patch({0.05f, 0.95f}, height) + back().patch({0.08f, 0.92f}, height) +
           right().panes(panes, {0.06f, 0.96f}, height).withMirror();
}

Shape wheel(float radius) {
    const float rim = 0.6f * radius, side = tyreHalfWidth;
    // Turned about the y axis; the last step lays that axis along x, with the rim facing right.
    // Rim and spokes sit 0.01 and 0.02 outside the tyre, so that the layers do not flicker.
    const Shape tyre = lathed(
        {{0, -side}, {radius, -side}, {radius, 0.6f * side}, {0.85f * radius, side}, {0, side}},
        10);
    const Shape spokes =
        sheet({0.25f * rim, 0.6f * rim}).at({0, side + 0.02f, 0.6f * rim}).inRing(4);
    return (tyre.painted(palette::rubber) +
            disc(rim, 8).at({0, side + 0.01f, 0}).painted(palette::silver) +
            spokes.painted(palette::gunmetal))
        .turned({0, 0, -90});
}

Shape plainWheel(float radius) {
    const float side = 0.9f * tyreHalfWidth, inside = 0.95f * radius;
    // The profile leaves the inner side open, since it faces the vehicle.
    const Shape tyre =
        lathed({{inside, -side}, {inside, side}, {0, side}}, 6).painted(palette::rubber);
    return (tyre + disc(0.5f * radius, 4).at({0, tyreHalfWidth, 0}).painted(palette::silver))
        .turned({0, 0, -90});
}

// Needs the size, wheelbase and wheelRadius to be set already. It appends to the layers, so
// anything assigned to them afterwards would discard its work.
void fitOut(Coachwork& vehicle, const Section& tail, const Section& nose) {
    const Panel front = endOf(nose, 1), back = endOf(tail, -1);
    const Vec2 lampHeight{0.42f, 0.82f};
    vehicle.lamps +=
        front.patch({0.05f, 0.26f}, lampHeight).withMirror().painted(palette::sunlight);
    vehicle.lamps +=
        back.patch({0.05f, 0.26f}, lampHeight).withMirror().painted(palette::red.shaded(1.15f));
    vehicle.matt += front.patch({0.3f, 0.7f}, {0.36f, 0.78f}).painted(palette::black);
    vehicle.details += bumperOn(nose) + bumperOn(tail);

    const Vec3 hub = vehicle.hub();
    // Starts at the rear axle and is repeated one wheelbase ahead. The saloon's arches have a
    // radius of 0.43 and stand at -1.4 and 1.4.
    const Shape arch = wheelArch(1.2f * hub.y).at({vehicle.size.x / 2 + 0.01f, hub.y, -hub.z});
    vehicle.details += arch.inRow(2, worldForward * vehicle.wheelbase).withMirror();
}

}  // namespace content
