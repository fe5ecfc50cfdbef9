// The flight model of the helicopter that the player follows. It has four speeds, each pushed by a
// force and worn down by a constant drag, and tilts its visible model "AIModele" to match. In the
// names X is yaw, Y vertical, Z forward and XZ sideways. Units are metres, degrees and seconds.
#pragma once

#include "engine/physics/body.h"
#include "engine/scene/object.h"
#include "game/prelude.h"

namespace game {

struct AiFlightTunables {
    float ratioSpeed = 1;  // scales the four top speeds
    float MAXPSEED_ALTITUDE = 7.7f;
    float MAXPSEED_ROTATION = 49;
    float MAXPSEED_TRANSLATION = 8.8f;
    float MAXPSEED_STRAFE = 7.2f;

    float ATTENUATION_TRANSLATION = 6.25f;
    float ATTENUATION_ALTITUDE = 5.8f;
    float ATTENUATION_ROTATION = 35;

    float ACCELERATION_TRANSLATION = 25;
    float ACCELERATION_ALTITUDE = 15;
    float ACCELERATION_ROTATION = 139;

    // The model's largest nose tilt (Z) and bank (Y), and how fast they change at most.
    float MAX_ROTATION_Z = 14;
    float MAX_ROTATION_Y = 13;
    float MAX_ACCROTATION_HELIZ = 20;
    float MAX_ACCROTATION_HELIY = 15;
};

class AiPhysique : public Component, public AiFlightTunables {
public:
    using Definition = AiFlightTunables;

    enum Axis { yaw = 1, vertical, forward, sideways };

    explicit AiPhysique(const AiFlightTunables& tunables = {}) : AiFlightTunables(tunables) {}

    Ref<Body> thisRigidbody;
    Ref<Object> modelHeli;

    float forceX = 0, forceY = 0, forceZ = 0, forceXZ = 0;
    float vitesseX = 0, vitesseY = 0, vitesseZ = 0, vitesseXZ = 0;
    Vec3 moveVel{0};

    float rotHeliZ = 0, rotHeliY = 0;
    float goalRotHeliZ = 0, goalRotHeliY = 0;

    int makeDemiTour = 0;     // the direction of the U-turn in progress
    float demiTourCount = 0;  // its progress
    float lastposition = 0;   // and the yaw turned so far

    // The values run from -1 to 1.
    void setForce(Axis axis, float force);
    void setGoalRotY(float value);
    void setGoalRotZ(float value);
    void fctMakeDemiTour(int sens);

    static float attenuation(float speed, float amount) { return moveToward(speed, 0, amount); }

    // AiMove calls these in each physics step and in each frame.
    void move();
    void turn();

    void beforeFirstFrame() override;

private:
    float advanceUTurn();
    void tiltModel();
};

}  // namespace game
