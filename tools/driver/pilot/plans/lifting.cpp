/*
 * Flies the load-carrying missions with the magnet. Each load in the mission's list is picked up,
 * carried to its own place along the drop zone and lowered until it comes off the magnet, and the
 * round repeats until the load counts as isInTrash. The loops watch the mission's own flags, so no
 * step assumes that a catch or a drop has worked.
 */
#include "driver/pilot/plans/lifting.h"

#include "driver/pilot/flight_plans.h"
#include "engine/render/mesh_view.h"
#include "game/missions/lifting/lifting_mission.h"

namespace tools::plans {
namespace {

using namespace engine;
using namespace game;

constexpr float magnetReach = 5.05f;
constexpr float clearance = 4;
constexpr float loweringSpeed = 1.5f;
constexpr float spacingOnPlatform = 6.5f;

Bounds boundsOf(const CanMagnet& load) {
    return load.object().findBelow<MeshView>()->bounds();
}

// Straight down on a point, but only while it is right above it.
void lowerOnto(Pilot& pilot, Vec3 point) {
    // The goal keeps the present height, so the descent comes from the velocity alone. It is 1.5
    // within 0.5 of the centre and nothing from 1.2 outwards; at 0.85 it is half, 0.75.
    const float offCentre = length(flat(point - pilot.position()));
    const float descent = loweringSpeed * fractionBetween(1.2f, 0.5f, offCentre);
    pilot.approach(atHeight(onMap(point), pilot.position().y), pilot.heading(), -worldUp * descent);
}

void deliver(Pilot& pilot, const CanMagnet& load, Vec3 spot) {
    pilot.travelTo(spot + worldUp * (magnetReach + boundsOf(load).size().y + 2 * clearance));
    while (load.isConnect) lowerOnto(pilot, spot);
}

// Catches the load by its side, so that it hangs askew and is let go like that.
void tipOver(Pilot& pilot, const CanMagnet& load) {
    const Vec3 side = boundsOf(load).centre() + worldUp * (magnetReach - 0.6f);
    const Vec3 beside = side + load.object().right() * 6.0f;
    pilot.travelTo(beside + worldUp * 2.0f * clearance);
    pilot.hoverAt(beside, 0.5f);
    while (!load.isConnect) pilot.approach(side, pilot.heading());
    pilot.hoverAt(side + worldUp * clearance, 0.7f);
    pilot.wait(3);
    pilot.pressSecondButton();
    pilot.hoverAt(side + worldUp * 2.0f * clearance);
    pilot.wait(2);
}

}  // namespace

void pickUp(Pilot& pilot, const CanMagnet& load) {
    const Vec3 top = atHeight(onMap(boundsOf(load).centre()), boundsOf(load).high.y);
    pilot.travelTo(top + worldUp * (magnetReach + clearance));
    while (!load.isConnect) lowerOnto(pilot, top);
    pilot.hoverAt(pilot.position() + worldUp * 2.0f * clearance, 3);
}

void lifting(Pilot& pilot) {
    const LiftingMission& mission = missionScript<LiftingMission>();
    const Object& zone = *mission.object().findChild("DropZone");
    pilot.skipIntro();
    pilot.collectStars();
    const CanMagnet& first = *mission.allChildren.front();
    while (pilot.sloppy && first.canFlip && !first.isFlip) tipOver(pilot, first);

    // Centres the row on the zone: three loads get slots -1, 0 and 1, so offsets of -6.5, 0 and
    // 6.5. The cast comes before the subtraction because 1 - size() would wrap round as an
    // unsigned number.
    float slot = (1 - static_cast<float>(mission.allChildren.size())) / 2;
    for (const Ref<CanMagnet>& load : mission.allChildren) {
        while (!load->isInTrash) {
            // A load that still hangs from the magnet goes straight to delivery.
            if (!load->isConnect) pickUp(pilot, *load);
            deliver(pilot, *load, zone.position() + zone.forward() * slot * spacingOnPlatform);
        }
        ++slot;
    }
    pilot.landOnEndPad();
}

}  // namespace tools::plans
