// The test pilot. It may read the world, but acts only as a player can: through the four axes, the
// second button and the pointer. Each manoeuvre runs the game's frames until it is done, so a
// flight plan reads from top to bottom. Positions are those of the helicopter's pivot.
#pragma once

#include "driver/pilot/hands.h"
#include "engine/scene/object.h"

namespace game {
class HelicopterController;
}

namespace tools {

class Pilot {
public:
    using Vec3 = engine::Vec3;

    // Thrown out of a manoeuvre when the game leaves play (a result, a briefing) or time is up.
    struct FlightOver {};

    Pilot(Driver& driver, double mostSeconds);

    // Flies the plan until it ends or the flight is over.
    void fly(const std::function<void(Pilot&)>& plan);

    // Whether to leave out what earns more than one star.
    bool sloppy = false;

    // ---- What it sees

    game::HelicopterController& helicopter() const { return *helicopter_; }
    Vec3 position() const;
    Vec3 velocity() const;
    float heading() const;
    float headingTo(Vec3 point) const;

    // The top of whatever is solid or wet below the straight way between two points.
    static float highestGround(Vec3 from, Vec3 to);

    // ---- One frame each

    void steer(Vec3 wantedVelocity, float wantedHeading);

    // Toward a point that may itself be moving, slowing down to stay on it.
    void approach(Vec3 point, float wantedHeading, Vec3 pointVelocity = Vec3(0));

    void pressSecondButton();

    // ---- Manoeuvres

    // Holds its place meanwhile.
    void wait(double seconds);
    void waitUntil(const std::function<bool()>& condition);

    // Taps the opening fly-by away, if there is one.
    void skipIntro();

    void takeOff();

    // Straight through the point at no more than that speed, without stopping.
    void flyThrough(Vec3 point, float speed);

    // Straight there, until it is that near and nearly still.
    void hoverAt(Vec3 point, float tolerance = 1.5f);

    // Over whatever is in the way, to a hover at the point.
    void travelTo(Vec3 point, float tolerance = 1.5f);

    // Travels to the object until it is gone.
    void collect(engine::Ref<engine::Object> star);

    // Those of the mission's stars that are there now, nearest first; none for a sloppy pilot.
    void collectStars();

    // The point is on the surface.
    void landAt(Vec3 point);

    // Lands on "EndMission" and waits for the result.
    void landOnEndPad();

private:
    void runFrame();
    void releaseAndRun();
    void cruiseToward(Vec3 point);
    float headingForTripTo(Vec3 point) const;

    Driver& driver_;
    Hands hands_;
    engine::Ref<game::HelicopterController> helicopter_;
    long framesLeft_;
};

}  // namespace tools
