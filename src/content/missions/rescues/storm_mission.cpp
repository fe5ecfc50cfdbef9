// Oxygen bottles on the skyscraper, in a thunderstorm.
#include "content/effects/storm.h"
#include "content/maps/coast/coast.h"
#include "content/missions/kit/mission_builder.h"
#include "content/missions/rescues/rescues.h"
#include "content/models/gear/gear.h"
#include "content/models/kit/solids.h"
#include "content/models/markers/markers.h"
#include "content/palette.h"
#include "game/missions/storm/tempest_main.h"

namespace content {
namespace {

using namespace coast::places;

// The zone's radius and the outer edge of its glowing ring both come from here, so the mark and
// the zone keep the same size.
constexpr float landingRadius = 12;

void markLandingZone(Object& zone) {
    // Both points of the profile lie at height 0.1 and run from radius 12 in to 11.2, which gives
    // a flat band 0.8 wide, just clear of the surface below.
    const Shape ring = lathed({{landingRadius, 0.1f}, {landingRadius - 0.8f, 0.1f}}, 32);
    zone.add<MeshView>(share(ring), markers::glowing(palette::yellow));
}

void build(MissionBuilder& mission) {
    // One place serves the bottles, the camera point and the rain, so changing it moves all three.
    const Place bottles = skyscraperRoof.shifted({13, 0, 9}).turned(30);
    TempestMain& script = mission.script<TempestMain>();
    script.Colis = mission.prop(gear::oxygenBottles().scaled(1.3f), bottles);
    script.audioOk = mission.sound(sounds::success);
    script.myBeacon = mission.beacon(skyscraperRoof);
    script.beaconPos2 = mission.point("beaconPos2", heliportApron);
    script.CameraFirstPos = mission.point("CameraFirstPos", bottles.shifted({9, 6, 6}), bottles);
    markLandingZone(mission.zone<TempestSlowmode>({skyscraperRoof, landingRadius}).object());

    mission.star<TempestStar>(skyscraperRoof.shifted({-230, -45, -85}));
    // The script is handed just this second star; the first is placed without a reference being
    // kept here.
    script.Star2 = mission.star<TempestStar>(skyscraperRoof.shifted({-150, -25, 110})).object();
    mission.endPad({.at = heliportApron});
    addRain(mission.root(), bottles);
    addLightning(mission.root());
}

}  // namespace

MissionDefinition oxygenInTheStorm() {
    return {
        .start = heliportApron.above(60).toward(skyscraper), .startsInAir = true, .build = build};
}

}  // namespace content
