/*
 * Builds what a magnet mission lifts and where it sets it down. equipForLifting comes first, since
 * it creates the "AllMagnet" object under which addLoad looks for its place. A load is a solid box
 * with a body and a CanMagnet component, and a drop zone is a painted deck with a smaller trigger
 * above it, to which the caller adds the component that reacts.
 */
#include "content/missions/rescues/kit/loads.h"

#include "content/missions/rescues/kit/slung_gear.h"
#include "content/models/kit/solids.h"
#include "content/palette.h"
#include "engine/physics/body.h"
#include "game/helicopter/equipment/aimant.h"

namespace content {
namespace {

// High enough to take a load that is set on top of another.
constexpr float dropZoneHeight = 2.9f;

// A load is let go as soon as any of it is in the zone, so that stops short of the painted edge.
constexpr float dropZoneInset = 3.5f;

Shape hazardStripes(float length) {
    // The count is rounded and the stride fitted to it, so the stripes fill the length exactly: 20
    // gives 13 stripes of about 1.54. The length has to be enough for at least one stripe.
    const int count = roundToInt(length / 1.5f);
    const float stride = length / static_cast<float>(count);
    Shape stripes;
    for (int index = 0; index < count; ++index) {
        // The row is centred on the origin: for those 13 stripes the middles run from about -9.23
        // to 9.23.
        const float x = (static_cast<float>(index) + 0.5f) * stride - length / 2;
        stripes +=
            sheet({stride, 1}).at({x, 0, 0}).painted(index % 2 ? palette::black : palette::yellow);
    }
    return stripes;
}

Shape dropZoneMarkings(Vec2 size) {
    // The strips are 1 deep and their outer edge is the edge of the deck. The second pair is 2
    // shorter, because the first pair already fills the corners.
    const Shape border =
        hazardStripes(size.x).at({0, 0, size.y / 2 - 0.5f}).inRing(2) +
        hazardStripes(size.y - 2).at({0, 0, size.x / 2 - 0.5f}).inRing(2).turned({0, 90, 0});
    const Shape cross =
        sheet({0.5f, 2}).at({0, 0, 2.2f}).inRing(4) + lathed({{2.4f, 0}, {1.9f, 0}}, 20);
    // One cone is set 1 outside a corner; the mirror and the half turn bring it to all four.
    const Shape cones = (cone(0.4f, 0.06f, 1.1f, 6)
                             .standing()
                             .painted(palette::orange)
                             .at({size.x / 2 + 1, 0, size.y / 2 + 1}))
                            .withMirror()
                            .inRing(2);
    const Shape deck = box({size.x, 0.08f, size.y}).standing().painted(palette::gunmetal);
    // The deck is 0.08 thick and the markings lie at 0.12, so the surfaces do not flicker through
    // each other.
    return deck + (border + cross.painted(palette::white)).at({0, 0.12f, 0}) + cones;
}

}  // namespace

void equipForLifting(MissionBuilder& mission, LiftingMission& script) {
    script.myAimant = addMagnet(mission);
    script.audioOk = mission.sound(sounds::success);
    mission.object().addChild("AllMagnet");
}

CanMagnet& addLoad(MissionBuilder& mission, const Place& place, const Model& model, Vec3 size) {
    Object& object = mission.object().findChild("AllMagnet")->addChild("Load", place.pose());
    object.layer = layers::obstacle;
    object.tag = loadTag;
    object.add<MeshView>(model);
    // The model stands on its origin, so the box is raised by half its height to enclose it.
    object.add<Collider>(
        {.shape = BoxShape{size}, .centre = worldUp * size.y / 2.0f, .friction = 0.9f});
    object.add<SoundSource>({.clip = sounds::loadImpact(), .spatialBlend = 1});

    // The component comes before the body, whose mass is read from it.
    CanMagnet& load = object.add<CanMagnet>();
    load.colorActive = {1.5f, 1.5f, 1.25f};
    // A little bottom-heavy: caught anywhere on top it comes down upright, but not by its side.
    object.add<Body>({.mass = load.massGround,
                      .centreOfMass = worldUp * size.y * 0.42f,
                      .drag = 0.1f,
                      .angularDrag = 2});
    return load;
}

Object& addDropZone(MissionBuilder& mission, const Place& place, Vec2 size) {
    Object& zone = mission.point("DropZone", place);
    zone.layer = layers::loadZone;
    zone.add<MeshView>(share(dropZoneMarkings(size)), makeMaterial({.depthBias = 4}));
    // Each side loses 3.5, so a zone of 20 by 20 has a trigger of 13 by 13. Both sides of the size
    // must therefore be greater than 7.
    zone.add<Collider>({.shape = BoxShape{atHeight(size - 2 * dropZoneInset, dropZoneHeight)},
                        .centre = worldUp * dropZoneHeight / 2.0f,
                        .trigger = true});
    return zone;
}

}  // namespace content
