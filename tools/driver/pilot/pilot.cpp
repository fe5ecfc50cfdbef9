/*
 * Flies by turning a wanted velocity and heading into stick positions, afresh for each frame.
 * Manoeuvres loop over approach(), or over steer() where they need their own speeds, and both end
 * in runFrame(), which counts the time down. When time or play is over it throws FlightOver, which
 * unwinds whatever manoeuvre is running and is caught in fly(). Manoeuvres therefore need no exit
 * of their own for a lost mission, but must be called from within a plan.
 */
#include "driver/pilot/pilot.h"

#include "driver/pilot/sticks.h"
#include "engine/physics/body.h"
#include "engine/physics/physics.h"
#include "engine/platform/device.h"
#include "engine/scene/clock.h"
#include "game/core/state/layers.h"
#include "game/core/state/phase.h"
#include "game/helicopter/camera/camera_move.h"
#include "game/helicopter/flight/helicopter_controller.h"

namespace tools {
namespace {

using namespace engine;
using namespace game;

// The speed wanted for each metre still to go.
constexpr float closingRate = 0.55f;
constexpr float verticalClosingRate = 0.9f;
// Reached from a gap of about 15.6 metres upward, as 15.6 * 0.9 is 14.
constexpr float fastestClimb = 14;
constexpr float fastestDescent = 10;

// Nearer than this it slides to a point rather than turn toward it.
constexpr float slidingDistance = 20;

constexpr float stillSpeed = 2;
constexpr float cruiseClearance = 14;
constexpr float lookAhead = 160;
constexpr float hoverBeforeLanding = 5;
constexpr float touchdownSpeed = 3;

constexpr LayerMask obstacles =
    maskOf(layers::ground, layers::water, layers::structure, layers::crashVolume);

float groundDistance(Vec3 from, Vec3 to) {
    return length(flat(to - from));
}

}  // namespace

Pilot::Pilot(Driver& driver, double mostSeconds)
    : driver_(driver),
      hands_(driver),
      helicopter_(findOn<HelicopterController>("Player")),
      framesLeft_(std::lround(mostSeconds * Driver::framesPerSecond)) {
    if (!helicopter_) throw DriverError("there is no helicopter");
}

// FlightOver is an ordinary end and stops here. Other exceptions, such as DriverError, go on to
// the caller.
void Pilot::fly(const std::function<void(Pilot&)>& plan) try {
    plan(*this);
} catch (const FlightOver&) {
}

Vec3 Pilot::position() const {
    return helicopter_->object().position();
}

Vec3 Pilot::velocity() const {
    return helicopter_->body().velocity();
}

float Pilot::heading() const {
    return helicopter_->object().heading();
}

float Pilot::headingTo(Vec3 point) const {
    return headingOf(point - position());
}

// Close to the point its direction swings with each small drift, so within slidingDistance the
// present heading is kept.
float Pilot::headingForTripTo(Vec3 point) const {
    return groundDistance(position(), point) > slidingDistance ? headingTo(point) : heading();
}

float Pilot::highestGround(Vec3 from, Vec3 to) {
    constexpr float sky = 900, reach = 9;
    // Stays so if no cast hits, and cruiseToward then goes by the height of the point alone.
    float highest = -INFINITY;
    // The casts are as wide as they are far apart, so they overlap and leave no gap on the line.
    // The extra reach brings the last one to the end: for 20 metres they stand at 0, 9, 18 and 20.
    for (float along = 0; along < groundDistance(from, to) + reach; along += reach) {
        const Vec3 above = moveToward(flat(from), flat(to), along) + worldUp * sky;
        const auto hit = physics().cast({.from = above, .layers = obstacles, .radius = reach});
        if (hit) highest = std::max(highest, hit->point.y);
    }
    return highest;
}

void Pilot::runFrame() {
    const bool inPlay = isPlaying() || Config::Step == Config::stepRotation;
    // Tested before the frame runs, so a budget of 60 gives exactly 60 frames and the next call
    // throws.
    if (framesLeft_-- <= 0 || !inPlay) throw FlightOver();
    driver_.runFrames(1);
    // The frame may have removed the helicopter, which the manoeuvres read again as soon as this
    // returns.
    if (!helicopter_) throw FlightOver();
}

void Pilot::releaseAndRun() {
    hands_.letGo();
    runFrame();
}

void Pilot::steer(Vec3 wantedVelocity, float wantedHeading) {
    hands_.hold(sticksFor(*helicopter_, wantedVelocity, wantedHeading));
    runFrame();
}

void Pilot::approach(Vec3 point, float wantedHeading, Vec3 pointVelocity) {
    const Vec3 gap = point - position();
    // At a gap of 20 metres it wants 11 metres a second on top of the point's own velocity.
    // Without that addition it would trail behind a moving point.
    const Vec3 level =
        limitLength(flat(gap * closingRate + pointVelocity), helicopter_->FORWARD_MAXSPEED);
    const float climb =
        clamp(gap.y * verticalClosingRate + pointVelocity.y, -fastestDescent, fastestClimb);
    steer(level + worldUp * climb, wantedHeading);
}

void Pilot::pressSecondButton() {
    hands_.pressSecondButton();
    runFrame();
}

void Pilot::wait(double seconds) {
    waitUntil([end = gameClock().time() + seconds] { return gameClock().time() >= end; });
}

void Pilot::waitUntil(const std::function<bool()>& condition) {
    const Vec3 place = position();
    // Place and heading are taken once, at the start, so drift is corrected and does not add up.
    // On the ground it lets go of the controls instead.
    const float facing = heading();
    while (!condition()) helicopter_->IsOnGround ? releaseAndRun() : approach(place, facing);
}

void Pilot::skipIntro() {
    constexpr double tapInterval = 0.5;
    const auto camera = findOn<CameraMove>("Main Camera");
    releaseAndRun();
    while (camera->isDecroching) {
        // The tap runs its own frames through the driver, and framesLeft_ does not count them.
        driver_.tap(device().screenSize() / 2.0f);
        for (int frame = 0; frame < tapInterval * Driver::framesPerSecond; ++frame) releaseAndRun();
    }
}

void Pilot::takeOff() {
    constexpr float clearOfTheGround = 2;
    if (!helicopter_->IsOnGround) return;
    const float floor = position().y;
    // Leaving the ground is not enough: it climbs until it is also two metres above where it
    // stood.
    while (helicopter_->IsOnGround || position().y < floor + clearOfTheGround) {
        hands_.hold({.climb = 1});
        runFrame();
    }
}

void Pilot::flyThrough(Vec3 point, float speed) {
    constexpr float driftCorrection = 1.2f, shortestTimeToGo = 0.5f, passingDistance = 12;
    takeOff();
    // Being near does not end it. It must also have stopped closing in, which means that the point
    // is passed.
    while (groundDistance(position(), point) > passingDistance ||
           dot(flat(point - position()), velocity()) > 0) {
        const Vec3 gap = point - position(), way = unit(flat(gap));
        // It slides in turns, so it points its nose further round than it wants to go.
        const Vec3 drift = flat(velocity()) - way * dot(velocity(), way);
        // Leans against sideways drift: 5 metres a second to the right adds 6 to the left.
        const Vec3 aim = way * speed - drift * driftCorrection;
        // Takes six tenths of the time left, so the height is right before the point comes: 60
        // metres at 20 a second leave 1.8 seconds. The lower limit keeps the division below from
        // running to zero.
        const float timeToGo = std::max(length(flat(gap)) / speed * 0.6f, shortestTimeToGo);
        steer(aim + worldUp * clamp(gap.y / timeToGo, -fastestDescent, fastestClimb),
              length(flat(gap)) > passingDistance ? headingOf(aim) : heading());
    }
}

void Pilot::hoverAt(Vec3 point, float tolerance) {
    takeOff();
    while (distance(position(), point) > tolerance || length(velocity()) > stillSpeed) {
        approach(point, headingForTripTo(point));
    }
}

// It gives up speed for as long as it is too low for what lies ahead.
void Pilot::cruiseToward(Vec3 point) {
    // A look takes up to 19 casts, so one serves for a quarter of a second.
    constexpr int framesBetweenLooks = 15;
    takeOff();
    while (groundDistance(position(), point) > cruiseClearance / 2) {
        const Vec3 ahead = moveToward(flat(position()), flat(point), lookAhead);
        const float safeHeight = highestGround(position(), ahead) + cruiseClearance;
        for (int frame = 0; frame < framesBetweenLooks; ++frame) {
            // Goes from 0 when it is 14 metres or more too low, where it climbs on the spot, to 1
            // at under 4.7. At 9.3 too low it aims half way ahead.
            const float boldness =
                fractionBetween(cruiseClearance, cruiseClearance / 3, safeHeight - position().y);
            const Vec3 goal = lerp(position(), ahead, boldness);
            approach({goal.x, std::max(safeHeight, point.y), goal.z}, headingForTripTo(point));
        }
    }
}

void Pilot::travelTo(Vec3 point, float tolerance) {
    cruiseToward(point);
    hoverAt(point, tolerance);
}

void Pilot::collect(Ref<Object> star) {
    const auto isThere = [&] { return star && star->isActiveInScene(); };
    if (isThere()) cruiseToward(star->position());
    while (isThere()) approach(star->position(), heading());
}

void Pilot::collectStars() {
    const auto awayFromNearest = [this](const Object* star) {
        const bool counts = star->name() == "Star" && star->isActive();
        // Infinity puts all else behind the stars that count, so an infinite minimum means that
        // none is left.
        return counts ? distance(star->position(), position()) : INFINITY;
    };
    while (!sloppy) {
        Object* star = std::ranges::min(findObject("Mission")->children(), {}, awayFromNearest);
        if (std::isinf(awayFromNearest(star))) return;
        collect(star);
    }
}

// In a gust it holds its height until it is back over the point.
void Pilot::landAt(Vec3 point) {
    constexpr float overThePoint = 2, besideThePoint = 4, firmness = 2;
    cruiseToward(point + worldUp * hoverBeforeLanding);
    const float facing = heading();
    while (!helicopter_->IsOnGround) {
        const Vec3 gap = point - position();
        // Full descent within 2 metres of the point and none beyond 4: at 3 metres off it sinks at
        // 1.5 a second.
        const float descent =
            fractionBetween(besideThePoint, overThePoint, length(flat(gap))) * touchdownSpeed;
        // Only ever brings it down to the hover height: 9 metres up gives -3.6, and below 5 metres
        // it is 0 and descent alone counts.
        const float toHover =
            clamp((gap.y + hoverBeforeLanding) * verticalClosingRate, -fastestDescent, 0);
        steer(limitLength(flat(gap) * closingRate * firmness, touchdownSpeed * firmness) +
                  worldUp * (toHover - descent),
              facing);
    }
    releaseAndRun();
}

void Pilot::landOnEndPad() {
    landAt(driver_.find("EndMission"));
    // The condition never comes true, so this ends only by FlightOver, and nothing after it in a
    // plan is run.
    waitUntil([] { return false; });
}

}  // namespace tools
