// Keeps the scene light: on each refresh pulse, what is far away is switched off and what is near
// is switched on. Distances are those of OrrinUtils::DistanceFast.
#pragma once

#include "engine/scene/object.h"
#include "game/prelude.h"

namespace game {

// These mark the objects that ManageObject switches. They must be active when it is created.
class DistanceObject : public Component {};
class DistanceObjectMini : public Component {};     // at a third of the distance
class DistanceObjectMission : public Component {};  // left as it is during a mission

class ManageObject : public Component {
public:
    void onCreate() override;
    void onFrame() override;

private:
    void switchAll(const std::vector<Ref<Object>>& objects, float limit) const;

    Ref<Object> player;  // the camera
    std::vector<Ref<Object>> allObjects, allObjectsMini, allObjectsMission;
};

struct DetailGroup {
    std::vector<Ref<Object>> allActive;
    float DistanceMult = 1;
};

// Switches a group by the helicopter's distance from this object, which is not one of the group.
class ManageObjectDetail : public Component, public DetailGroup {
public:
    using Definition = DetailGroup;

    explicit ManageObjectDetail(DetailGroup group) : DetailGroup(std::move(group)) {}

    void beforeFirstFrame() override { player = findObject("Player"); }
    void onFrame() override;

    void ActiveAll(bool yes);

private:
    Ref<Object> player;
    bool isActive = true;
};

}  // namespace game
