/*
 * Sets up the helicopter that flies a mission's course by itself. The first point of the course
 * places the helicopter, and the others become a chain of nodes beside it under the same parent,
 * so they stay put as it moves. The caller gets back the pilot and the nodes.
 */
#include "content/vehicles/ai_helicopter.h"

#include "content/helicopters/helicopter_model.h"
#include "content/sounds/sounds.h"

namespace content {
namespace {

// Strong, so that it keeps its speed until it is close to a node, and yet can stop there.
constexpr float drag = 24;
constexpr float passingReach = 16;
constexpr float arrivingReach = 2.5f;

AiFlightTunables tunablesOf(const Flight& flight) {
    return {.MAXPSEED_ALTITUDE = 9,
            .MAXPSEED_ROTATION = 80,
            .MAXPSEED_TRANSLATION = flight.speed,
            .ATTENUATION_TRANSLATION = drag,
            .ATTENUATION_ALTITUDE = 8,
            .ATTENUATION_ROTATION = 120,
            .ACCELERATION_TRANSLATION = 48,
            .ACCELERATION_ALTITUDE = 30,
            .ACCELERATION_ROTATION = 420};
}

std::vector<Ref<ParcoursInit>> addCourse(Object& parent, const Path& course) {
    std::vector<Ref<ParcoursInit>> nodes;
    for (std::size_t number = 1; number < course.size(); ++number) {
        Object& object = parent.addChild("ParcoursPos" + std::to_string(number), {course[number]});
        ParcoursInit& node = object.add<ParcoursInit>();
        // With five points there are nodes 1 to 4: 1 and 2 get the wide reach, 3 and 4 the narrow
        // one, and 3 ends the scoring. A course of two points has a single node, which does not
        // end it.
        node.minDistanceOK = number + 2 < course.size() ? passingReach : arrivingReach;
        node.isLastScoring = number + 2 == course.size();
        // A node is linked once its successor exists, so the last one keeps no next.
        if (!nodes.empty()) nodes.back()->nextId = {object};
        nodes.push_back(node);
    }
    return nodes;
}

}  // namespace

AiHelicopter addAiHelicopter(Object& parent, const Flight& flight) {
    Object& helicopter = parent.addChild("AI", placeAlong(flight.course, 0).pose());
    const HelicopterModel model =
        addAirborneHelicopter(helicopter.addChild("AIModele"), flight.helicopter, flight.paint);
    model.mainRotor.spindle.setName("ai_pale1");
    model.tailRotor.spindle.setName("ai_pale2");
    // Gravity is off, so the body does not sink when nothing lifts it.
    helicopter.add<Body>({.mass = 1000, .inertia = 3000, .gravity = false});
    helicopter.add<SoundSource>({.clip = sounds::rotor(), .loop = true, .spatialBlend = 1});
    helicopter.add<AiPhysique>(tunablesOf(flight));
    helicopter.add<AiMove>();
    return {helicopter.add<AiPointToPointMove>(), addCourse(parent, flight.course)};
}

}  // namespace content
