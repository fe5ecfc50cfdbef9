// What makes one helicopter handle differently from another. Speeds are in metres a second, angles
// in degrees and rotor speeds in degrees a second. An axis is a control force after smoothing.
#pragma once

namespace game {

struct FlightTunables {
    // The other speed limits and the accelerations follow from this one.
    float FORWARD_MAXSPEED = 39;
    float TURN_MAXSPEED = 0.8f;  // radians a second

    // Pitch and bank at a full axis. The turn's is also the limit of the bank.
    float FORWARD_TILT_ACC = 16;
    float TURN_TILT_ACC = 30;
    float STRAFE_TILT_ACC = 15;

    // How much a forward axis sharpens turns.
    float turnTiltForcePercent = 2;

    // How much an axis grows in a second at full input, and how much it decays.
    float FORWARD_INERTIE_ACC = 1.2f;
    float TURN_INERTIE_ACC = 3;
    float STRAFE_INERTIE_ACC = 3;
    float ALTITUDE_INERTIE_ACC = 1;
    float FORWARD_INERTIE_ATT = 1.5f;
    float TURN_INERTIE_ATT = 3;
    float STRAFE_INERTIE_ATT = 3;
    float ALTITUDE_INERTIE_ATT = 3;

    // The lift of an idling engine, as a share of gravity.
    float StatusEngineIdlePercent = 0.5f;

    float rotatePaleStart = 73;    // per unit of lift, below full power
    float rotatePaleIdle = 1100;   // at full power
    float rotatePaleForce = 400;   // more per unit of altitude input
    float rotatePale2Percent = 2;  // the tail rotor's multiple
    float CoefPaleTurnSlow = 1;    // the spin factor of the slow rotor models

    // Buffeting at low speed: an acceleration and an angle.
    float forceUp_turbulance = 0.6f;
    float forceTurn_turbulance = 0.5f;

    // The least drag; missions raise it to hold the helicopter still.
    float ForceDrag = 0;
    // Water and crash volumes wreck it regardless.
    bool CanCrash = true;
};

}  // namespace game
