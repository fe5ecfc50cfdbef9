// Following, catching and shooting.
#include <deque>

#include "driver/pilot/flight_plans.h"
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

// Flies in the track of something that moves, and clear of whatever stands in between.
class Shadowing {
public:
    struct Station {
        float lag = 0.6f;  // seconds
        float standOff = 7;
        float above = 12;
    };

    // The pilot and the leader are held by reference and must outlive this object.
    Shadowing(Pilot& pilot, const Object& leader, Station station)
        : pilot_(pilot), leader_(leader), station_(station) {
        pilot.takeOff();
    }

    // Aims for a point standOff short of the mark, on the helicopter's side of it, and passes on
    // the leader's average velocity over the lag. Call it once a frame, since the lag is counted
    // in calls.
    void flyOneFrame() {
        const Vec3 here = pilot_.position();
        const Vec3 mark = advanceAlongTrack();
        Vec3 goal = mark - unit(flat(mark - here)) * station_.standOff;
        // The ground ahead is looked at on the first frame and on every tenth after it; the frames
        // between reuse floor_.
        if (frames_++ % framesBetweenLooks == 0)
            floor_ = Pilot::highestGround(here, moveToward(here, goal, lookAhead)) + clearance;
        // Below the floor, forward motion gives way to climbing: at the floor boldness is 1, at 2
        // below it 0.75, and at 8 below it 0, which holds the helicopter over its spot.
        const float boldness = fractionBetween(clearance, 0, floor_ - here.y);
        goal = lerp(here, goal, boldness);
        // Set after the lerp, so that the climb is not scaled down as well. With boldness 0 the
        // goal would otherwise be the present height, and the helicopter would not rise out of the
        // way.
        goal.y = std::max(mark.y + station_.above, floor_);
        pilot_.approach(goal, pilot_.headingTo(leader_.position()), velocity_ * boldness);
    }

private:
    static constexpr int framesBetweenLooks = 10;
    static constexpr float lookAhead = 110;
    static constexpr float clearance = 8;

    // Returns where the leader was, the lag ago.
    Vec3 advanceAlongTrack() {
        // The length of the queue stands for time. The lag must be at least one frame, or popping
        // would empty the queue before front() is read.
        track_.push_back(leader_.position());
        const float seconds = static_cast<float>(track_.size()) / Driver::framesPerSecond;
        velocity_ = (track_.back() - track_.front()) / seconds;
        if (seconds > station_.lag) track_.pop_front();
        return track_.front();
    }

    Pilot& pilot_;
    const Object& leader_;
    Station station_;
    std::deque<Vec3> track_;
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
        // Until it is within 8 of the stand, faces the heap and has the pod ready, it goes on
        // approaching, so it also holds its place between shots.
        const bool isLinedUp = distance(pilot.position(), stand) < 8 && faces(pilot, target);
        isLinedUp&& pod.timeBeforeLaunch <= 0 ? pilot.pressSecondButton()
                                              : pilot.approach(stand, pilot.headingTo(target));
    }
}

}  // namespace

// The beacon goes as soon as the leader is home, a moment before the end pad is armed.
void keepUp(Pilot& pilot) {
    const Ref<Clignote> pad = findOn<Clignote>("EndMission");
    if (const Ref<Object> beacon = findObject("Beacon"); beacon && !pad->isWarning) {
        // With an object named AI in the scene the beacon is followed at its own height, otherwise
        // from 12 above.
        const bool isFlying = static_cast<bool>(findObject("AI"));
        Shadowing shadow(pilot, *beacon, {.above = isFlying ? 0.0f : 12.0f});
        while (!pad->isWarning) shadow.flyOneFrame();
    }
    // Passes at once after a pursuit; it matters when there was no beacon to follow.
    pilot.waitUntil([&] { return pad->isWarning; });
    pilot.landOnEndPad();
}

// The scene must have a Beacon. The loop has no exit of its own, so control leaves only by an
// exception.
void stayClose(Pilot& pilot) {
    Shadowing shadow(pilot, *findObject("Beacon"), {.above = 9});
    while (true) shadow.flyOneFrame();
}

void nightSearch(Pilot& pilot) {
    const ChaseMission1& script = missionScript<ChaseMission1>();
    Shadowing approach(pilot, *script.placeFind, {.above = 30});
    while (!script.waypointPathed) approach.flyOneFrame();
    // A new object, so that the track and velocity of the first leader are not carried over to the
    // second.
    Shadowing search(pilot, *script.goalCapture, {.standOff = 35, .above = 18});
    while (true) search.flyOneFrame();
}

void tankHunt(Pilot& pilot) {
    const NoEscapeRocket& script = missionScript<NoEscapeRocket>();
    const WeaponSystem& pod = *script.myRockets;
    Shadowing shadow(pilot, *script.target, {.lag = 1.5f, .standOff = 18});
    while (true) {
        // A turn that shoots records no position of the leader; shadowing resumes on the next turn
        // without a shot.
        const bool hasShot = pod.currentTarget && faces(pilot, script.target->position());
        hasShot&& pod.timeBeforeLaunch <= 0 ? pilot.pressSecondButton() : shadow.flyOneFrame();
    }
}

void roadClearing(Pilot& pilot) {
    pilot.skipIntro();
    for (const auto& heap : world().findAll<DemolitionHeliOne>()) {
        // A sloppy pilot leaves every heap standing and goes straight to the landing.
        if (!pilot.sloppy) blastAway(pilot, *heap, *missionScript<DemolitionHeli>().myRockets);
    }
    pilot.landOnEndPad();
}

}  // namespace tools::plans
