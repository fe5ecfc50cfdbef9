// A lane: the waypoints that are its object's children, in their order. After the last comes the
// first again.
#pragma once

#include "engine/scene/template.h"
#include "game/ai/lanes/waypoint.h"

namespace game {

class Waypoints_Holder : public Component {
public:
    std::vector<Ref<Waypoint>> waypoints;

    // Scales every waypoint's speed by increaseX. It must be asked for before the lane is created.
    bool useInreaseSpeed = false;
    float increaseX = 0;
    std::vector<float> speeds;

    // Chains the waypoints' mission checkpoints, perhaps into a loop.
    bool checksMod = false;
    bool circleChecks = false;

    // An index is a waypoint's number less 1.
    Waypoint& at(int index) const;
    int indexAfter(int index) const { return (index + 1) % static_cast<int>(waypoints.size()); }

    void onCreate() override;
    void scaleSpeeds();

    // ---- For laying lanes out
    bool EditMode = false;
    bool showPoint = false;
    bool showLines = false;
    bool colorizeWaypoints = false;
    bool loopGizmos = false;
    Color color = laneMagenta;
    Template wayinst;
    Vec3 posToSpawn{0};
    Vec3 nowPoint{0};

    void addwaypoint(bool editorcamera);
    void checkRay(Vec3 position);
    void groundall();
    void deleteallwaypoints();

    // Adds the lane and its waypoints to this frame's debug shapes.
    void drawGizmos();

private:
    void chainCheckpoints();
    void append(Vec3 position, Quat rotation);
    void drawLines() const;
};

}  // namespace game
