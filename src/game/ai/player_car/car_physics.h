// Lets "Player" be a KitCar instead of a helicopter: it wears the chosen colour, keeps the speed
// record, and loses the mission when it sinks.
#pragma once

#include "engine/render/material.h"
#include "engine/scene/template.h"
#include "game/ai/driving/kit_car.h"

namespace game {

class ManageMission;
class Write;

class CarPhysics : public Component {
public:
    SharedMaterial bodyColor;
    Template heliSplash;

    Ref<Body> thisRigidbody;
    Ref<Write> myWrite;
    Ref<ManageMission> manageMission;
    float Speed = 0;  // along its nose

    void FailedWater();

    void onCreate() override;
    void onFrame() override;

private:
    Ref<KitCar> car_;
};

// On the water's trigger: notices when the player's collider tagged "TopWater" goes under.
class WaterTop : public Component {
public:
    Ref<CarPhysics> myCar;

    void onCreate() override { myCar = findOn<CarPhysics>("Player"); }
    void onTriggerBegin(Collider& other) override;
};

}  // namespace game
