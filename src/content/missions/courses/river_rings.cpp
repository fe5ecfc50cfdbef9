// Down the river against the clock and under the north bridge, to a pontoon.
#include "content/maps/coast/coast.h"
#include "content/missions/courses/courses.h"
#include "content/missions/courses/ring_course.h"
#include "content/models/kit/solids.h"
#include "content/palette.h"
#include "content/scenes/start_pads.h"
#include "engine/render/mesh_view.h"
#include "game/core/course/course_triggers.h"

namespace content {
namespace {

constexpr float ringRadius = 11;

// Metres downstream of the bridge, and above the water.
struct OnTheRiver {
    // Measured along the river's path, not in a straight line; negative is upstream of the bridge.
    float downstream;
    float height;
};

// The flight begins 70 m upstream of the first ring, at -330 against -260.
constexpr OnTheRiver start{-330, 15};
// In the order in which they are passed. The two nearest the bridge, at -40 and 40, are the
// lowest, so that the line between them stays low under the deck.
constexpr OnTheRiver rings[] = {{-260, 16}, {-185, 17}, {-110, 13}, {-40, 8},
                                {40, 8},    {120, 13},  {205, 19},  {290, 16}};
constexpr OnTheRiver pontoon{400, 1.4f};
constexpr Vec3 pontoonSize{22, 2, 22};

// Adds the offset to the bridge's own distance along the river, so that a bridge at 1000 would put
// a spot of -260 at 740. The whole course follows if the bridge moves.
Place placeOf(OnTheRiver spot) {
    const float bridge = distanceAlong(coast::river(), coast::places::underNorthBridge.spot());
    return placeAlong(coast::river(), bridge + spot.downstream).above(spot.height);
}

// Its deck is at height 0.
Shape pontoonShape() {
    const Shape deck =
        bevelledBox({pontoonSize.x, 0.6f, pontoonSize.z}, 0.15f).painted(palette::concrete);
    // Turned to lie along z. At 23.2 long against a deck of 22, its ends show 0.6 past either
    // edge.
    const Shape buoy =
        lathed({{0, -11.6f}, {1, -10.8f}, {1, 10.8f}, {0, 11.6f}}, 10).turned({90, 0, 0});
    const Shape bollard =
        cylinder(0.25f, 0.7f, 6).standing().painted(palette::navy).at({10.2f, 0, 10.2f});
    // One corner bollard repeated around the middle gives all four corners. The buoys step by 6.8
    // from x = -10.2 to 10.2, which keeps the row centred.
    return deck.at({0, -0.3f, 0}) + bollard.inRing(4) +
           buoy.painted(palette::orange).at({-10.2f, -1.2f, 0}).inRow(4, {6.8f, 0, 0});
}

void addPontoon(MissionBuilder& mission, const Place& deck) {
    static const SharedMesh mesh = share(pontoonShape());
    Object& object = mission.root().addChild("Pontoon", deck.pose());
    object.layer = layers::ground;
    object.add<MeshView>(mesh, makeMaterial());
    // The box is centred half its thickness down, at -1, which brings its top level with the deck
    // at 0.
    object.add<Collider>(
        {.shape = BoxShape{pontoonSize}, .centre = -worldUp * pontoonSize.y / 2.0f});
}

void build(MissionBuilder& mission) {
    RingCourse course{.radius = ringRadius, .rimsCount = true};
    for (const OnTheRiver ring : rings) course.rings.push_back(placeOf(ring));
    CheckMain& script = addRingCourse(mission, course);
    addPontoon(mission, placeOf(pontoon));
    // Takes the same place as the pontoon, whose deck is its height 0, so pad and deck must move
    // together. It starts unarmed, hence without its light.
    mission.endPad({.at = placeOf(pontoon)});

    // The pontoon goes with the mission.
    script.ForcePosHeli = mission.point("ForcePosHeli", atRest(respawnPlace(coast::map(), 4)));
}

}  // namespace

MissionDefinition riverRings() {
    return {.start = placeOf(start), .startsInAir = true, .build = build};
}

}  // namespace content
