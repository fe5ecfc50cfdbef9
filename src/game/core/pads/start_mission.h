// A mission's start pad: a trigger below "Missions" that shows the mission's title and best rating
// and launches it when the helicopter lands there in free flight.
#pragma once

#include "engine/scene/object.h"
#include "game/prelude.h"

namespace engine {
class MeshView;
class ParticleEmitter;
class WorldText;
}  // namespace engine

namespace game {

class HelicopterController;
class ManageMission;

class StartMission : public Component {
public:
    // After the manager, whose ratings it shows.
    static constexpr int priority = 20;

    int ID = 1;
    int mapN = 0;
    Ref<Object> ReSpawn;     // where free flight goes on
    Ref<Object> SpawnStart;  // where the mission begins

    // ---- In force while the mission runs; 0 leaves a value as it is

    std::vector<Ref<Object>> HideObject_M;
    float Speed_M = 0;
    float CamAngleY = 0;
    float CamUpY = 0;
    float CamRight = 0;
    bool CanCrash = true;
    bool StartAir = false;
    bool Spotlit = false;  // by the helicopter's spot

    // ---- Its looks

    Ref<ParticleEmitter> emit1;  // on while the pad is free
    Ref<MeshView> Star1, Star2, Star3;
    Ref<WorldText> Text;

    int nbMission = 0;  // the number that the player sees
    int nbStar = 0;
    int nbEnter = 0;         // colliders of the helicopter inside
    bool isGoingOn = false;  // it has launched its mission
    Ref<ManageMission> manageMission;
    Ref<HelicopterController> myCar;

    // The name of the mission's template below "mission/", and of its instance.
    std::string templateName() const { return "M" + std::to_string(ID) + "-prefab"; }

    void onCreate() override;
    void onEnable() override;
    void onTriggerBegin(Collider& other) override;
    void onTriggerStay(Collider& other) override;
    void onTriggerEnd(Collider& other) override;

private:
    void becomeFree();
};

}  // namespace game
