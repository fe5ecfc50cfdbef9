// Following, catching and shooting.
#include "driver/pilot/flight_plans.h"
#include "engine/scene/clock.h"
#include "engine/scene/world.h"
#include "game/core/pads/clignote.h"
#include "game/helicopter/equipment/weapon_system.h"
#include "game/missions/demolition/demolition_heli.h"
#include "game/missions/no_escape/no_escape_rocket.h"
#include "game/missions/pursuit/chase_mission1.h"

namespace tools::plans {
namespace {

using namespace engine;
using namespace game;

constexpr float wellAimed = 5;  // degrees

// Keeps on the tail of something that moves, and clear of whatever stands in between.
class Shadowing {
public:
    struct Station {
        float behind = 14;
        float above = 12;
    };

    Shadowing(Pilot& pilot, const Object& leader, Station station)
        : pilot_(pilot), leader_(leader), station_(station), lastSeen_(leader.position()) {
        pilot.takeOff();
    }

    void flyOneFrame() {
        const Vec3 leader = leader_.position(), here = pilot_.position();
        if (frameTime() > 0) velocity_ = lerp(velocity_, (leader - lastSeen_) / frameTime(), 0.1f);
        lastSeen_ = leader;

        Vec3 goal = leader - unit(flat(leader - here)) * station_.behind;
        if (frames_++ % framesBetweenLooks == 0)
            floor_ = Pilot::highestGround(here, moveToward(here, goal, lookAhead)) + clearance;
        const float boldness = fractionBetween(clearance, 0, floor_ - here.y);
        goal = lerp(here, goal, boldness);
        goal.y = std::max(leader.y + station_.above, floor_);
        pilot_.approach(goal, pilot_.headingTo(leader), velocity_ * boldness);
    }

private:
    static constexpr int framesBetweenLooks = 10;
    static constexpr float lookAhead = 110;
    static constexpr float clearance = 8;

    Pilot& pilot_;
    const Object& leader_;
    Station station_;
    Vec3 lastSeen_;
    Vec3 velocity_{0};
    float floor_ = 0;
    int frames_ = 0;
};

bool faces(const Pilot& pilot, Vec3 point) {
    return std::abs(angleDifference(pilot.heading(), pilot.headingTo(point))) < wellAimed;
}

void blastAway(Pilot& pilot, const DemolitionHeliOne& heap, const WeaponSystem& pod) {
    const Vec3 target = heap.object().position();
    const Vec3 stand = target - heap.object().forward() * 30.0f + worldUp * 7.0f;
    while (!heap.isDead) {
        const bool isLinedUp = distance(pilot.position(), stand) < 8 && faces(pilot, target);
        isLinedUp && pod.timeBeforeLaunch <= 0 ? pilot.pressSecondButton()
                                               : pilot.approach(stand, pilot.headingTo(target));
    }
}

}  // namespace

void keepUp(Pilot& pilot) {
    const Ref<Clignote> pad = findOn<Clignote>("EndMission");
    if (!pad->isWarning) {
        const bool isFlying = static_cast<bool>(findObject("AI"));
        Shadowing shadow(pilot, *findObject("Beacon"), {.above = isFlying ? 0.0f : 12.0f});
        while (!pad->isWarning) shadow.flyOneFrame();
    }
    pilot.landOnEndPad();
}

void stayClose(Pilot& pilot) {
    Shadowing shadow(pilot, *findObject("Beacon"), {.above = 9});
    while (true) shadow.flyOneFrame();
}

void nightSearch(Pilot& pilot) {
    const ChaseMission1& script = missionScript<ChaseMission1>();
    Shadowing approach(pilot, *script.placeFind, {.above = 30});
    while (!script.waypointPathed) approach.flyOneFrame();
    Shadowing search(pilot, *script.goalCapture, {.behind = 45, .above = 22});
    while (true) search.flyOneFrame();
}

void tankHunt(Pilot& pilot) {
    const NoEscapeRocket& script = missionScript<NoEscapeRocket>();
    const WeaponSystem& pod = *script.myRockets;
    Shadowing shadow(pilot, *script.target, {.behind = 40, .above = 14});
    while (true) {
        const bool hasShot = pod.currentTarget && faces(pilot, script.target->position());
        hasShot && pod.timeBeforeLaunch <= 0 ? pilot.pressSecondButton() : shadow.flyOneFrame();
    }
}

void roadClearing(Pilot& pilot) {
    pilot.skipIntro();
    for (const auto& heap : world().findAll<DemolitionHeliOne>()) {
        if (!pilot.sloppy) blastAway(pilot, *heap, *missionScript<DemolitionHeli>().myRockets);
    }
    pilot.landOnEndPad();
}

}  // namespace tools::plans
