/*
 * Assembles a ladder rescue around one site: a person on the ground, a ladder, a marked hover
 * point, a flare, cameras, beacon positions, stars and a landing pad. addLadderRescue creates the
 * RescueHeli script first and then stores each part in the field where the script looks for it.
 * Nearly all places are offsets from the site, so moving or turning the site carries the whole
 * scene along, while the base and the stars come from the caller.
 */
#include "content/missions/rescues/kit/ladder_rescue.h"

#include "content/effects/fire.h"
#include "content/effects/plumb_shadow.h"
#include "content/missions/rescues/kit/slung_gear.h"
#include "content/models/gear/gear.h"
#include "content/models/kit/solids.h"
#include "content/models/markers/markers.h"
#include "content/palette.h"
#include "engine/physics/body.h"
#include "engine/physics/joint.h"
#include "engine/render/effects/particle_emitter.h"
#include "game/helicopter/equipment/ladder.h"
#include "game/missions/rescue/man_brain.h"

namespace content {
namespace {

// The mesh, the hinge and the Ladder all use this height. If they differed, the segments would
// overlap or leave gaps.
constexpr float segmentHeight = 0.45f;
constexpr float slowZoneRadius = 75;

// All from the site.
constexpr Vec3 hoverPoint{0, 4.6f, 0};
constexpr Vec3 personPlace{-1.5f, 0, 7};
constexpr Vec3 flarePlace{3, 0.2f, 12};
constexpr Vec3 openingCamera{-0.5f, 1.7f, 3.5f};
constexpr Vec3 climbCamera{6.5f, 2.6f, -9.5f};

constexpr float hoverPointRadius = 2.2f;

// Runs once for each segment. The mesh and the material are static, so they are made on the first
// call and shared by all later segments.
void buildSegment(Object& segment) {
    static const SharedMesh mesh = share(gear::ladderSegment(segmentHeight));
    static const SharedMaterial rope = makeMaterial();
    segment.add<MeshView>(mesh, rope);
    // The hinge is at the top of the segment, one full height above its origin, where it meets the
    // one above.
    segment.add<Joint>({.kind = JointKind::hinge, .pivot{0, segmentHeight, 0}});
    segment.add<Body>(
        {.inertia = 0.675f, .drag = 0.1f, .angularDrag = 2, .kinematic = true, .dampsSway = true});
}

Ladder& addLadder(MissionBuilder& mission) {
    Object& holder = mission.object().addChild("Ladder");
    holder.layer = layers::gear;
    holder.add<SoundSource>();
    Ladder& ladder = holder.add<Ladder>();
    // No segment is made here. The Ladder receives a name and the function that fits out a
    // segment.
    ladder.LadderRigged = {"LadderSegment", buildSegment};
    ladder.HeightLadder = segmentHeight;
    ladder.MaxSpeed = 0.024f;
    ladder.AccSpeed = 2;
    ladder.treuilDebut = sounds::winch();
    ladder.treuilFin = sounds::winchStop();
    return ladder;
}

ManBrain& addStrandedPerson(MissionBuilder& mission, const LadderRescue& rescue) {
    // The person is turned towards the site, and so faces the spot over which the helicopter
    // hovers.
    Object& object = mission.point("Person", rescue.site.moved(personPlace).toward(rescue.site));
    object.layer = layers::playerZone;
    // The capsule is 1.9 high and its centre is at half of that, so it stands on the ground like
    // the figure.
    object.add<Collider>(
        {.shape = CapsuleShape{0.5f, 1.9f}, .centre = worldUp * 0.95f, .trigger = true});
    object.add<SoundSource>({.clip = rescue.call(), .spatialBlend = 1, .nearDistance = 25});
    ManBrain& person = object.add<ManBrain>();
    // HidePerso is the visible figure alone. The trigger, the voice and the brain are on the
    // object around it and do not depend on the figure being shown.
    person.HidePerso = addPerson(object, rescue.outfit);
    addPlumbShadow(*person.HidePerso, 1.4f);
    person.audioDeath = mission.sound(sounds::cry);
    person.MAXSPEED = 0.75f;
    person.MAXTURN = 330;
    return person;
}

void addFlare(MissionBuilder& mission, const Place& place) {
    ParticleEffect smoke = effects::smoke(1.6f);
    smoke.alreadyRunning = true;
    smoke.rate = 6;
    // The smoke goes from red through orange to a fully transparent cream, so each puff dissolves.
    smoke.colors = {palette::red, palette::orange.withAlpha(0.8f), palette::orange.withAlpha(0.4f),
                    palette::cream.withAlpha(0)};
    mission.point("Flare", place).add<ParticleEmitter>(smoke);
}

}  // namespace

Object& markHoverPoint(Object& point) {
    // The tip of the arrow is at the origin and its shaft runs outwards along x, so an arrow moved
    // out along x points back at the centre.
    const Shape arrow = extruded({{0, 0},
                                  {1.1f, 0.9f},
                                  {1.1f, 0.35f},
                                  {2.2f, 0.35f},
                                  {2.2f, -0.35f},
                                  {1.1f, -0.35f},
                                  {1.1f, -0.9f}},
                                 0.2f);
    // With a radius of 2.2 the tips stand 3.2 from the centre. The two rings, one turned upright
    // against the other, lie at 2.6, just outside the trigger sphere.
    const Shape marks = arrow.at({hoverPointRadius + 1, 0, 0}).withMirror() +
                        torus(hoverPointRadius + 0.4f, 0.14f, 24, 4).turned({90, 0, 0}) +
                        torus(hoverPointRadius + 0.4f, 0.14f, 24, 4);
    point.layer = layers::playerZone;
    point.add<Collider>({.shape = SphereShape{hoverPointRadius}, .trigger = true});
    Object& arrows = point.addChild("Fleches");
    arrows.add<MeshView>(share(marks), markers::glowing(palette::yellow.withAlpha(0.9f)));
    return arrows;
}

RescueHeli& addLadderRescue(MissionBuilder& mission, const LadderRescue& rescue) {
    const Place& site = rescue.site;
    RescueHeli& script = mission.script<RescueHeli>();
    script.myMan = addStrandedPerson(mission, rescue);
    script.myLadder = addLadder(mission);
    script.CheckLadder = mission.point("HoverPoint", site.moved(hoverPoint));
    // The right side of an assignment is evaluated first, so the trigger and the arrows are in
    // place before LadderCheck is added to the same object.
    script.CheckLadder->add<LadderCheck>().Fleches = markHoverPoint(*script.CheckLadder);
    mission.zone<SlowMode>({site, slowZoneRadius});
    // The magnet and the bucket ask for this while they are being hung. The ladder is not made
    // that way, so it is asked for here.
    watchGear(mission);
    addFlare(mission, site.moved(flarePlace));

    // The camera is 1.7 above the site and aims 0.7 above the person's feet, looking slightly down
    // from less than 4 away.
    script.CameraFirstPos = mission.point("CameraFirstPos", site.moved(openingCamera),
                                          site.moved(personPlace).above(openingCamera.y - 1));
    script.CameraClimbLadder = mission.point("CameraClimbLadder", site.moved(climbCamera));
    script.Beacon = mission.beacon(rescue.base);
    script.Beacon1pos = mission.point("Beacon1pos", site);
    // Both fields refer to the same point, so moving one would move the other.
    script.Beacon2pos = script.Beacon2bpos = mission.point("Beacon2pos", rescue.base);

    mission.star<RescueHeliStar>(rescue.firstStar);
    // Only the second star is handed to the script; the first is left to itself.
    script.Star2 = mission.star<RescueHeliStar>(rescue.secondStar).object();
    mission.endPad({.at = rescue.base});
    return script;
}

}  // namespace content
