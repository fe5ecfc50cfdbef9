/*
 * Gathers the lane's children into the list when it is created, after using the list as it was
 * laid out to record base speeds and chain checkpoints. From then on scaleSpeeds() pairs speeds
 * and points by index, so both must have the same order. The remaining methods add, ground, delete
 * and draw points while a lane is being laid out.
 */
#include "game/ai/lanes/waypoints_holder.h"

#include "engine/render/graphics.h"
#include "game/ai/mission_cars/ai_checks.h"

namespace game {
namespace {

// A map has hundreds of lanes, so only those that scale their speeds are visited in each frame.
class SpeedScaling : public Component {
public:
    explicit SpeedScaling(Waypoints_Holder& lane) : lane_(lane) {}

    void onFrame() override { lane_->scaleSpeeds(); }

private:
    Ref<Waypoints_Holder> lane_;
};

}  // namespace

Waypoint& Waypoints_Holder::at(int index) const {
    require(index >= 0 && index < std::ssize(waypoints), "a lane has no such waypoint");
    return *waypoints[index];
}

void Waypoints_Holder::onCreate() {
    if (useInreaseSpeed) {
        for (const Ref<Waypoint>& waypoint : waypoints) speeds.push_back(waypoint->percentspeed);
        object().add<SpeedScaling>(*this);
    }
    if (checksMod) chainCheckpoints();
    waypoints.clear();
    for (const Object* child : object().children()) waypoints.push_back(child->get<Waypoint>());
}

void Waypoints_Holder::scaleSpeeds() {
    if (!useInreaseSpeed) return;
    for (std::size_t index = 0; index < std::min(speeds.size(), waypoints.size()); ++index) {
        // Works from the recorded speed and not the current one, or the factor would compound in
        // each frame: 80 at an increaseX of 1.5 stays at 120.
        waypoints[index]->percentspeed = speeds[index] * increaseX;
    }
}

void Waypoints_Holder::chainCheckpoints() {
    const auto checkpoint = [this](int index) {
        return waypoints[index]->object().get<AIChecks>();
    };
    for (int index = 0; index < std::ssize(waypoints); ++index) {
        const int next = indexAfter(index);
        // Only the last index wraps to 0: of three points, 0 leads to 1 and 1 to 2, but 2 leads
        // back to 0 only with circleChecks.
        if (next > 0 || circleChecks) checkpoint(index)->nextId = checkpoint(next);
    }
}

void Waypoints_Holder::addwaypoint(bool editorcamera) {
    const Object& model = waypoints.empty() || editorcamera ? object() : waypoints.back()->object();
    append(model.position(), model.rotation());
}

void Waypoints_Holder::checkRay(Vec3 position) {
    posToSpawn = position;
    append(position, object().rotation());
}

void Waypoints_Holder::append(Vec3 position, Quat rotation) {
    const std::string name = "w" + std::to_string(waypoints.size() + 1);
    waypoints.push_back(
        instantiate(wayinst, {position, rotation, &object(), name}).get<Waypoint>());
}

void Waypoints_Holder::groundall() {
    for (const Ref<Waypoint>& waypoint : waypoints) waypoint->ToGround();
}

void Waypoints_Holder::deleteallwaypoints() {
    for (const Ref<Waypoint>& waypoint : waypoints) {
        // Detached first, so that the lane's children no longer include it, whenever the
        // destruction takes effect.
        waypoint->object().setParent(nullptr);
        waypoint->object().destroy();
    }
    waypoints.clear();
}

void Waypoints_Holder::drawGizmos() {
    if (EditMode && showPoint) debugDrawing().box(nowPoint, Vec3(1), colors::white);
    if (showLines) drawLines();
    for (const Ref<Waypoint>& waypoint : waypoints) {
        if (!waypoint) continue;
        if (colorizeWaypoints) waypoint->color = color;
        waypoint->drawGizmo();
    }
}

void Waypoints_Holder::drawLines() const {
    for (int index = 0; index < std::ssize(waypoints); ++index) {
        const int next = indexAfter(index);
        // Either end may be gone; the line from the last point to the first is drawn only with
        // loopGizmos.
        if (!waypoints[index] || !waypoints[next] || (next == 0 && !loopGizmos)) continue;
        debugDrawing().line(waypoints[index]->object().position(),
                            waypoints[next]->object().position(), color);
    }
}

}  // namespace game
