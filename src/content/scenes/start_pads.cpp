/*
 * Turns each pad site of a map into a landing pad with a StartMission, which is filled in from the
 * site, the map and the mission's definition. addStartPads goes through the sites, and addStartPad
 * does the work for one. The StartMission is added before the spawn points and the sign, because
 * these are stored in its fields.
 */
#include "content/scenes/start_pads.h"

#include "content/effects/sparkles.h"
#include "content/missions/kit/landing_pad.h"
#include "content/missions/kit/readable_sign.h"
#include "content/missions/missions.h"
#include "content/models/markers/markers.h"
#include "content/screens/look.h"
#include "engine/render/effects/particle_emitter.h"
#include "engine/ui/widgets/world_text.h"
#include "game/core/flow/manage_mission.h"
#include "game/core/pads/start_mission.h"
#include "game/core/state/layers.h"
#include "game/core/utilities/orrin_utils.h"
#include "game/interface/localisation/localised_widgets.h"
#include "game/world/decoration/billboards.h"

namespace content {
namespace {

constexpr float respawnDistance = 18;

// Above the rotor of a helicopter that stands on the pad.
constexpr float signHeight = 11;
constexpr float signVisibleDistance = 260;
constexpr float titleSize = 2.2f;
constexpr float starSize = 1.4f;

// Columns -1, 0 and 1 give x = -3.08, 0 and 3.08, since 2.2 * 1.4 is 3.08. The spacing grows with
// starSize, so larger stars do not overlap.
MeshView& addRatingStar(Object& sign, float column) {
    Object& star = sign.addChild(
        "Star", {.position = {column * 2.2f * starSize, 0, 0}, .scale = Vec3(starSize)});
    // Starts with the same material that the manager holds as StarOff.
    return star.add<MeshView>({.surfaces = {{markers::star(), markers::tarnish()}},
                               .visibleDistance = signVisibleDistance});
}

void addSign(StartMission& pad) {
    Object& sign = pad.object().addChild("Sign", {.position = worldUp * signHeight});
    sign.layer = layers::plain;
    sign.add<BillBoard>();
    // 1.4 * 1.4 puts the title 1.96 above the middle of the stars, a gap that also follows
    // starSize.
    Object& title = sign.addChild("Title", {.position = worldUp * 1.4f * starSize});
    pad.Text = title.add<WorldText>({.style = look::outlined(titleSize, Align::bottom),
                                     .visibleDistance = signVisibleDistance});
    title.add<changeFont>();
    pad.Star1 = addRatingStar(sign, -1);
    pad.Star2 = addRatingStar(sign, 0);
    pad.Star3 = addRatingStar(sign, 1);
    // Comes last because the list is copied from fields that the lines above fill in.
    sign.add<ReadableSign>().views = {pad.Text, pad.Star1, pad.Star2, pad.Star3};
}

Object& addSpawnPoint(Object& pad, std::string name, const Place& place) {
    Object& point = pad.addChild(std::move(name));
    // The spot is in the map's coordinates although the point is a child of the pad, so it is
    // placed after it is made and not given as an offset.
    point.place(place, fromHeading(place.heading));
    return point;
}

void applyConditions(StartMission& pad, const MissionDefinition& mission) {
    // A start in the air is used as it stands. One on the ground is raised by 0.9 to the pivot, or
    // the helicopter would begin partly sunk.
    pad.SpawnStart = addSpawnPoint(pad.object(), "SpawnStart",
                                   mission.startsInAir ? mission.start : atRest(mission.start));
    pad.StartAir = mission.startsInAir;
    pad.Speed_M = mission.topSpeed;
    pad.CamAngleY = mission.camera.angle;
    pad.CamUpY = mission.camera.aimHeight;
    pad.CamRight = mission.camera.aimRight;
    pad.CanCrash = mission.canCrash;
    pad.Spotlit = mission.spotlit;
}

StartMission& addStartPad(Object& missions, const Map& map, const PadSite& site) {
    Object& object = missions.addChild("Pad" + std::to_string(site.mission), site.place.pose());
    makeLandingPad(object, markers::startPad());
    addLightColumn(object, palette::shallowWater);
    StartMission& pad = object.add<StartMission>();
    pad.ID = site.mission;
    pad.mapN = map.number;
    pad.emit1 = object.add<ParticleEmitter>(
        effects::risingMotes(markers::padRadius, palette::shallowWater));
    pad.ReSpawn = addSpawnPoint(object, "ReSpawn", atRest(respawnPlace(map, site.mission)));
    addSign(pad);
    // A mission without a definition still gets a working pad: the defaults apply, and the start
    // is the pad's own place.
    applyConditions(
        pad, missionDefinition(site.mission).value_or(MissionDefinition{.start = site.place}));
    return pad;
}

}  // namespace

Place respawnPlace(const Map& map, int mission) {
    // The step to the right keeps the pad's height, so on a slope the point could hang or be
    // buried. onGround then takes the height of the land there. The result is a spot on the
    // ground, which addStartPad raises with atRest.
    const Place beside = map.padOf(mission).toTheRight(respawnDistance);
    return map.onGround(beside.spot(), beside.heading);
}

void addStartPads(ManageMission& manager, const Map& map) {
    manager.StarOn = markers::gold();
    manager.StarOff = markers::tarnish();
    for (const PadSite& site : map.pads) {
        StartMission& pad = addStartPad(manager.object(), map, site);
        // The tutorial is the mission at position 0. If no pad of the map has it, TutorialMission
        // is left untouched.
        if (OrrinUtils::MissionGetPosFromId(site.mission) == 0) manager.TutorialMission = pad;
    }
}

}  // namespace content
